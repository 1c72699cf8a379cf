// The program's fixed facts about the game and its own help texts, held
// against the values written down from the game by hand: every screen test,
// the board gate, the browser window, the tile boxes and the option help.
// The values here are typed out afresh, not taken from the program, so a
// slip in either copy fails a case.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_grid.h"
#include "screen/board_gate.h"
#include "screen/game_window.h"
#include "screen/hand.h"
#include "screen/screen_table.h"
#include "settings/option_editor.h"

namespace quill {
namespace {

// A colour as (R, G, B), stored as R + 256 x G + 65536 x B.
struct Rgb3 {
    int r = 0;
    int g = 0;
    int b = 0;
};
// Packs the three channels low byte first. For example, {46, 145, 216} is 46 + 256 x 145 + 65536 x
// 216 = 14192942.
constexpr Color Stored(Rgb3 c) { return c.r + 256 * c.g + 65536 * c.b; }

// An empty optional stays empty, so a written probe with no second colour matches only a program
// probe with none.
std::optional<Color> Stored(std::optional<Rgb3> c) { return c ? std::optional<Color>(Stored(*c)) : std::nullopt; }

// An offset into the game area with one colour, and optionally a second colour that must also
// match there.
struct WrittenProbe {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    Rgb3 first;
    std::optional<Rgb3> second;
};

struct WrittenRow {
    std::int32_t row = 0;
    std::string caption;
    WrittenProbe first;
    WrittenProbe second;
    std::int32_t tolerance = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t settle = 0;
    AfterClick after = AfterClick::Nothing;
};

void ExpectProbe(const Probe& probe, const WrittenProbe& written) {
    EXPECT_EQ(probe.dx, written.dx);
    EXPECT_EQ(probe.dy, written.dy);
    EXPECT_EQ(probe.first, Stored(written.first));
    EXPECT_EQ(probe.second, Stored(written.second));
}

// Named once so that rows 2 to 7, 9 and 10 read alike. Only rows 8 and 11 to 15 differ in their
// second colour.
constexpr Rgb3 kLight{91, 160, 253};  // the dialogs' second shade, written out once for readability

TEST(WrittenTables, ScreenTableRowByRow) {
    // clang-format off
    const std::vector<WrittenRow> rows = {
        {1, "Continue Game", {400, 128, {46, 145, 216}, kLight}, {400, 175, {90, 95, 211}, kLight}, 7, 356, 144, 127, 15, 500, AfterClick::Nothing},
        {2, "Okay!", {400, 458, {47, 146, 216}, kLight}, {400, 505, {90, 95, 211}, kLight}, 7, 398, 474, 51, 16, 500, AfterClick::Nothing},
        {3, "Okay!", {400, 483, {47, 146, 216}, kLight}, {400, 530, {90, 95, 211}, kLight}, 7, 398, 499, 51, 16, 500, AfterClick::Nothing},
        {4, "Okay!", {400, 496, {47, 146, 216}, kLight}, {400, 543, {90, 95, 211}, kLight}, 7, 398, 512, 51, 16, 500, AfterClick::Nothing},
        {5, "Okay!", {400, 478, {47, 146, 216}, kLight}, {400, 525, {90, 95, 211}, kLight}, 7, 398, 494, 51, 16, 500, AfterClick::Nothing},
        {6, "Okay!", {400, 490, {47, 146, 216}, kLight}, {400, 537, {90, 95, 211}, kLight}, 7, 398, 506, 51, 16, 500, AfterClick::Nothing},
        {7, "Okay!", {400, 464, {47, 146, 216}, kLight}, {400, 511, {90, 95, 211}, kLight}, 7, 398, 480, 51, 16, 500, AfterClick::Nothing},
        {8, "< back <", {12, 25, {39, 87, 165}, std::nullopt}, {20, 25, {255, 255, 255}, std::nullopt}, 7, 21, 19, 14, 14, 1000, AfterClick::Nothing},
        {9, "Continue", {400, 380, {47, 146, 216}, kLight}, {400, 414, {90, 95, 211}, kLight}, 7, 390, 391, 69, 12, 500, AfterClick::Nothing},
        {10, "Okay", {400, 367, {47, 145, 216}, kLight}, {400, 401, {89, 96, 211}, kLight}, 7, 406, 378, 36, 12, 500, AfterClick::Nothing},
        {11, "Play", {480, 488, {178, 81, 3}, std::nullopt}, {460, 234, {185, 88, 41}, std::nullopt}, 5, 362, 476, 75, 20, 1000, AfterClick::ClearWord},
        {12, "New Game", {403, 531, {50, 27, 1}, std::nullopt}, {29, 311, {57, 32, 10}, std::nullopt}, 5, 563, 396, 179, 28, 1000, AfterClick::ClearWord},
        {13, "Classic Game", {403, 531, {50, 27, 1}, std::nullopt}, {29, 311, {57, 32, 10}, std::nullopt}, 5, 505, 217, 139, 20, 1000, AfterClick::ClearWord},
        {14, "Quit!", {291, 134, {144, 249, 87}, std::nullopt}, {152, 450, {52, 29, 15}, std::nullopt}, 5, 164, 400, 225, 31, 800, AfterClick::ClearWord},
        {15, "Ok", {356, 78, {68, 41, 13}, std::nullopt}, {494, 477, {179, 82, 3}, Rgb3{245, 176, 63}}, 5, 376, 462, 166, 28, 1000, AfterClick::ClearWordUnlessPaused},
    };
    // clang-format on
    const auto& table = ScreenTable();
    // Checked first so that indexing the table below cannot run past its end. It also means a
    // missing or extra row fails at once.
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WrittenRow& w = rows[i];
        // Rows are matched by position, so the table's order is part of what is tested, not only
        // its contents.
        const ScreenRow& row = table[i];
        SCOPED_TRACE("row " + std::to_string(w.row));
        EXPECT_EQ(row.row, w.row);
        EXPECT_EQ(row.caption, w.caption);
        ExpectProbe(row.first, w.first);
        ExpectProbe(row.second, w.second);
        EXPECT_EQ(row.tolerance, w.tolerance);
        // Row 1 is 356, 144, 127, 15, which gives Rect{356, 144, 483, 159}.
        EXPECT_EQ(row.button, (Rect{w.left, w.top, w.left + w.width, w.top + w.height}));
        EXPECT_EQ(row.settleAddend, w.settle);
        EXPECT_EQ(row.after, w.after);
    }
    // The third probe that tells "New Game" from "Classic Game".
    ExpectProbe(kNewGameMark, {556, 188, {144, 249, 87}, std::nullopt});
}

// The gate's probes are compared by index, so their order counts as well as their values.
TEST(WrittenTables, BoardGateInReadingOrder) {
    struct WrittenGate {
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        Rgb3 colour;
        bool failsOnMatch = false;
        std::string failure;
    };
    const std::vector<WrittenGate> gates = {
        {25, 574, {179, 82, 4}, false, "Not in level"},
        {783, 61, {39, 19, 7}, true, "Waiting for board"},
        {178, 179, {69, 41, 9}, false, "No \"Submit\""},
        {220, 575, {178, 81, 3}, false, "No \"Leave Game\""},
    };
    ASSERT_EQ(kBoardGate.size(), gates.size());
    for (std::size_t i = 0; i < gates.size(); ++i) {
        SCOPED_TRACE("gate probe " + std::to_string(i + 1));
        EXPECT_EQ(kBoardGate[i].dx, gates[i].dx);
        EXPECT_EQ(kBoardGate[i].dy, gates[i].dy);
        EXPECT_EQ(kBoardGate[i].reference, Stored(gates[i].colour));
        EXPECT_EQ(kBoardGate[i].failsOnMatch, gates[i].failsOnMatch);
        EXPECT_EQ(kBoardGate[i].failure, gates[i].failure);
    }
    // The gate has its own tolerance of 5, apart from the 5 or 7 that the screen rows carry.
    EXPECT_EQ(kGateTolerance, 5);
}

TEST(WrittenTables, BrowserWindowTitlesClassAndSizes) {
    const std::vector<std::string> titles = {
        "Bookworm HD | Online Word Game | Club Pogo - Google Chrome",
        "Bookworm HD | Online Word Game | Club Pogo - Torch",
        "undefined - Google Chrome",
        "undefined - Torch",
    };
    ASSERT_EQ(kGameTitles.size(), titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(kGameTitles[i], titles[i]) << "title " << i + 1;
    // Other browsers of the family: the page's title or "undefined", then " - ".
    EXPECT_EQ(kBrowserTitleStarts,
              (std::array<std::string_view, 2>{"Bookworm HD | Online Word Game | Club Pogo - ", "undefined - "}));
    EXPECT_EQ(kRenderChildClass, "Chrome_RenderWidgetHostHWND");
    // The child is 48 pixels wider than the 800 x 600 game area.
    EXPECT_EQ(kChildWidth, 848);
    EXPECT_EQ(kChildHeight, 600);
    EXPECT_EQ(kGameWidth, 800);
    EXPECT_EQ(kGameHeight, 600);
    // x = 823 lies past the game's 800 width but still inside the child's 848, so the parked
    // cursor stays off the game yet within the drawing area.
    EXPECT_EQ(kParkPoint, (Point{823, 462}));
    // Every corner is one pixel inside the 800 x 600 area: 1 from the left and top edges, and 798
    // and 598 one short of the last pixels at 799 and 599.
    EXPECT_EQ(kCornerPoints, (std::array<Point, 4>{{{1, 1}, {798, 1}, {798, 598}, {1, 598}}}));
}

// The written boxes follow one pattern: left = 317 + 71 x (col - 1), top = 72 + 71 x (row - 1) for
// odd columns and 36 + 71 x (row - 1) for even ones. For example, column 5 row 3 gives 601, 214.
TEST(WrittenTables, TileBoxesAndSubmit) {
    struct WrittenTile {
        int col = 0;
        int row = 0;
        std::int32_t left = 0;
        std::int32_t top = 0;
    };
    // Corners of the board and a tile of each kind of column inside it.
    const std::vector<WrittenTile> tiles = {
        {1, 1, 317, 72},  {2, 1, 388, 36},  {1, 7, 317, 498}, {2, 8, 388, 533},
        {4, 4, 530, 249}, {5, 3, 601, 214}, {7, 1, 743, 72},  {7, 7, 743, 498},
    };
    for (const WrittenTile& t : tiles) {
        EXPECT_EQ(TileBoxTopLeft(t.col, t.row), (Point{t.left, t.top})) << "tile " << t.col << "," << t.row;
    }
    EXPECT_EQ(kTileBoxWidth, 24);
    EXPECT_EQ(kTileBoxHeight, 30);
    // The Submit button spans from 21, 166 to 264, 199.
    EXPECT_EQ(kSubmitButton, (Rect{21, 166, 21 + 243, 166 + 33}));
}

TEST(WrittenTables, OptionHelpTextsWithTheCaptionInPlace) {
    struct WrittenHelp {
        Option option;
        std::string text;
    };
    const std::vector<WrittenHelp> helps = {
        {Option::ThinkTime,
         "How many seconds do you want to allow the auto to search for words before it clicks the best one found at "
         "that point?"},
        {Option::MaxLength,
         "What word length do you want the auto to shoot for? Slide the bar to what's 'good enough'."},
        {Option::Speed,
         "This setting controls the overall game Speed for everything Quill clicks. If you are having any problems, "
         "lowering the Speed here could fix it. Please note that I sometimes program for tomorrow's computers, so the "
         "fastest 100 Speed might not work for everyone quite yet."},
        {Option::Frequency,
         "Would you like Quill to completely stop clicking once in a while? I have included an entire range of minutes "
         "(even seconds) to choose from. One great way to assist a sluggish game's java is to pause very quickly every "
         "couple of seconds. Set this Frequency option to force random breaks as often as you need them."},
        {Option::Duration,
         "This option stores the actual number of minutes that the auto will stop and snoozy for you. With nothing "
         "being clicked, it will appear that you have stepped away from your machine for the Duration you specify "
         "here. Approximately how many minutes do you want Quill to rest?"},
    };
    // Each text is compared whole, so a change of a single character or space fails. The enum is
    // cast to int only so the message can print it.
    for (const WrittenHelp& h : helps) {
        EXPECT_EQ(OptionHelpText(h.option), h.text) << "option " << static_cast<int>(h.option);
    }
}

}  // namespace
}  // namespace quill
