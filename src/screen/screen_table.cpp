/*
 * Holds the fifteen menu and dialog rows as one compile-time table and picks the row a captured
 * game view shows. Each row pairs two pixel probes and a tolerance with the button to click.
 * MatchScreenRow walks the rows that the view's expected colours supply and tests their probes
 * through GameView::ProbeMatches. It answers with the table's own row through RowOf, and a third
 * mark probe splits New Game from Classic Game.
 */
#include "screen/screen_table.h"

#include "screen/expected_colours.h"

namespace quill {
namespace {

constexpr Color kDialogBlue = Rgb(91, 160, 253);  // the dialogs' second, highlighted shade

constexpr Rect Button(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    // Width and height become right and bottom edges, so Button(21, 19, 14, 14) spans 21 to 35
    // across and 19 to 33 down.
    return Rect{left, top, left + width, top + height};
}

// The "Okay!" dialogs that end a level come at six heights; they differ
// only in where they sit.
constexpr ScreenRow OkayRow(GameScreen screen, std::int32_t row, std::int32_t y) {
    // For y = 458 the probes sit at heights 458 and 505, and the button spans 398 to 449 across
    // and 474 to 490 down.
    return ScreenRow{screen,
                     row,
                     "Okay!",
                     {400, y, Rgb(47, 146, 216), kDialogBlue},
                     {400, y + 47, Rgb(90, 95, 211), kDialogBlue},
                     7,
                     Button(398, y + 16, 51, 16),
                     500,
                     AfterClick::Nothing,
                     Ending::Level};
}

// Row i must hold GameScreen i and carry the number i + 1; the static_assert below rejects any
// reordering at compile time.
constexpr std::array<ScreenRow, kScreenRowCount> kTable = {{
    {GameScreen::ContinueGame,
     1,
     "Continue Game",
     {400, 128, Rgb(46, 145, 216), kDialogBlue},
     {400, 175, Rgb(90, 95, 211), kDialogBlue},
     7,
     Button(356, 144, 127, 15),
     500,
     AfterClick::Nothing},
    OkayRow(GameScreen::LevelOkay458, 2, 458),
    OkayRow(GameScreen::LevelOkay483, 3, 483),
    OkayRow(GameScreen::LevelOkay496, 4, 496),
    OkayRow(GameScreen::LevelOkay478, 5, 478),
    OkayRow(GameScreen::LevelOkay490, 6, 490),
    OkayRow(GameScreen::LevelOkay464, 7, 464),
    {GameScreen::Back,
     8,
     "< back <",
     {12, 25, Rgb(39, 87, 165), std::nullopt},
     {20, 25, Rgb(255, 255, 255), std::nullopt},
     7,
     Button(21, 19, 14, 14),
     1000,
     AfterClick::Nothing},
    {GameScreen::Continue,
     9,
     "Continue",
     {400, 380, Rgb(47, 146, 216), kDialogBlue},
     {400, 414, Rgb(90, 95, 211), kDialogBlue},
     7,
     Button(390, 391, 69, 12),
     500,
     AfterClick::Nothing},
    {GameScreen::Okay,
     10,
     "Okay",
     {400, 367, Rgb(47, 145, 216), kDialogBlue},
     {400, 401, Rgb(89, 96, 211), kDialogBlue},
     7,
     Button(406, 378, 36, 12),
     500,
     AfterClick::Nothing},
    {GameScreen::Play,
     11,
     "Play",
     {480, 488, Rgb(178, 81, 3), std::nullopt},
     {460, 234, Rgb(185, 88, 41), std::nullopt},
     5,
     Button(362, 476, 75, 20),
     1000,
     AfterClick::ClearWord},
    {GameScreen::NewGame,
     12,
     "New Game",
     {403, 531, Rgb(50, 27, 1), std::nullopt},
     {29, 311, Rgb(57, 32, 10), std::nullopt},
     5,
     Button(563, 396, 179, 28),
     1000,
     AfterClick::ClearWord},
    {GameScreen::ClassicGame,
     13,
     "Classic Game",
     {403, 531, Rgb(50, 27, 1), std::nullopt},
     {29, 311, Rgb(57, 32, 10), std::nullopt},
     5,
     Button(505, 217, 139, 20),
     1000,
     AfterClick::ClearWord},
    {GameScreen::Quit,
     14,
     "Quit!",
     {291, 134, Rgb(144, 249, 87), std::nullopt},
     {152, 450, Rgb(52, 29, 15), std::nullopt},
     5,
     Button(164, 400, 225, 31),
     800,
     AfterClick::ClearWord},
    {GameScreen::GameOverOk,
     15,
     "Ok",
     {356, 78, Rgb(68, 41, 13), std::nullopt},
     {494, 477, Rgb(179, 82, 3), Rgb(245, 176, 63)},
     5,
     Button(376, 462, 166, 28),
     1000,
     AfterClick::ClearWordUnlessPaused,
     Ending::Game},
}};

// Each row sits at its screen's place and carries its number, so a screen
// is found by name and reported by number without a search.
constexpr bool RowsInScreenOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        // For example, index 0 must be ContinueGame numbered 1, and index 14 must be GameOverOk
        // numbered 15.
        if (kTable[i].screen != static_cast<GameScreen>(i) || kTable[i].row != static_cast<std::int32_t>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInScreenOrder());

bool Matches(const GameView& view, const Probe& probe, std::int32_t tolerance) {
    // A probe with no second colour passes its first colour twice, so only that colour is
    // accepted.
    return view.ProbeMatches(probe.dx, probe.dy, probe.first, probe.second.value_or(probe.first), tolerance);
}

}  // namespace

const std::array<ScreenRow, kScreenRowCount>& ScreenTable() { return kTable; }

// The index equals the enum's value because of the order check; a value outside the fifteen
// screens throws std::out_of_range.
const ScreenRow& RowOf(GameScreen screen) { return kTable.at(static_cast<std::size_t>(screen)); }

const ScreenRow* MatchScreenRow(const GameView& view) {
    const ExpectedColours& colours = view.expected();
    for (const ScreenRow& row : colours.rows()) {
        // The || short-circuits, so the second probe is read only when the first matched.
        if (!Matches(view, row.first, row.tolerance) || !Matches(view, row.second, row.tolerance)) continue;
        if (row.screen == GameScreen::NewGame || row.screen == GameScreen::ClassicGame) {
            // One test for both: the green mark decides between them, and
            // a mark of the wrong shade is neither.
            const Probe& mark = colours.newGameMark();
            // With tolerance 5, a mark off by 42 in a channel fails here, falls within 100 below
            // and names nothing; only a mark farther off than that gives Classic Game.
            if (Matches(view, mark, row.tolerance)) return &RowOf(GameScreen::NewGame);
            if (Matches(view, mark, kShiftedMarkTolerance)) return nullptr;
            return &RowOf(GameScreen::ClassicGame);
        }
        // Answering through RowOf returns kTable's row rather than the expected colours' copy.
        return &RowOf(row.screen);
    }
    return nullptr;
}

}  // namespace quill
