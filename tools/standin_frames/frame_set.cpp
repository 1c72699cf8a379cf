#include "frame_set.h"

#include <array>
#include <cstdio>
#include <optional>

#include "platform/json.h"
#include "standin/game_facts.h"
#include "standin/game_model.h"
#include "standin/level_board.h"
#include "standin/renderer.h"

namespace quill_frames {
namespace {

using quill::standin::GameModel;
using quill::standin::Scene;
using quill::standin::StandinOptions;
using quill::standin::TilePlace;

// The walk takes every word, so the dictionary plays no part in the pictures.
GameModel::IsWord AnyWord() {
    return [](std::string_view) { return true; };
}

// One-word levels, six to a game, so one game shows all six level ends.
StandinOptions TourOptions() {
    StandinOptions options;
    options.wordsPerLevel = 1;
    options.levelsPerGame = 6;
    options.busyMs = 500;
    options.savedGameAtStart = true;
    return options;
}

// Integer division rounds down, so a rect spanning 10 to 21 gives 15.
quill::Point Inside(const quill::Rect& r) { return quill::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

quill::Point LetterCentre(TilePlace t) {
    const quill::Point box = quill::standin::LetterBoxTopLeft(t);
    return quill::Point{box.x + quill::standin::kLetterWidth / 2, box.y + quill::standin::kLetterHeight / 2};
}

// Moves the game on by one screen: its button, or on a level a word of the
// first column's top three tiles and the wait while the board is busy.
void MoveOn(GameModel& model) {
    if (model.scene() == Scene::Level) {
        // Clicks the first column's tiles in rows 1 to 3 and submits them, which AnyWord's
        // dictionary cannot refuse. It then advances the clock by busyMs so the board has finished
        // being busy before the next click.
        for (int row = 1; row <= 3; ++row) model.Click(LetterCentre(TilePlace{1, row}));
        model.Click(Inside(quill::standin::kSubmitButton));
        model.Advance(TourOptions().busyMs);
        return;
    }
    model.Click(Inside(model.Button()->button));
}

std::string Numbered(const char* stem, int n, const char* format) {
    char name[32];
    // The name is cut to 31 characters; for example, "screen", 3 and "%s_%02d.png" give
    // "screen_03.png".
    std::snprintf(name, sizeof name, format, stem, n);
    return name;
}

std::vector<std::string> Columns(const quill::standin::LevelBoard& board) {
    std::vector<std::string> columns(quill::standin::kTileColumns);
    for (const TilePlace& t : quill::standin::AllTilePlaces())
        columns[static_cast<std::size_t>(t.col - 1)] += board.At(t).letter;
    return columns;
}

Frame BoardFrame(std::uint64_t seed) {
    StandinOptions options;
    options.seed = seed;
    GameModel model(options, AnyWord());
    while (model.scene() != Scene::Level) model.Click(Inside(model.Button()->button));
    if (seed % 2 == 0) {
        // Bonus tiles scattered over the board, each kind in turn.
        constexpr std::array kinds = {quill::standin::TileKind::Green, quill::standin::TileKind::Gold,
                                      quill::standin::TileKind::Sapphire};
        int n = 0;
        for (const TilePlace& t : quill::standin::AllTilePlaces()) {
            // Picks roughly a fifth of the tiles, shifted by the seed; for seed 2, column 2 row 2
            // qualifies because 6 + 2 + 2 = 10.
            if ((t.col * 3 + t.row + static_cast<int>(seed)) % 5 != 0) continue;
            quill::standin::Tile tile = model.board().At(t);
            // Kinds cycle through Green, Gold and Sapphire, one per picked tile in turn.
            tile.kind = kinds[static_cast<std::size_t>(n++) % kinds.size()];
            model.board().Set(t, tile);
        }
    }
    Frame frame;
    frame.file = Numbered("board", static_cast<int>(seed), "%s_%d.png");
    frame.screen = model.ScreenName();
    frame.seed = seed;
    frame.board = Columns(model.board());
    frame.picture = quill::standin::RenderGame(model);
    return frame;
}

}  // namespace

std::vector<Frame> StandinFrames(int boards) {
    // Holds one slot per screen-table row; an empty slot means that screen has not been seen yet.
    std::vector<std::optional<Frame>> screens(quill::standin::kGameScreenCount);
    GameModel model(TourOptions(), AnyWord());
    std::size_t found = 0;
    // Two games go through every screen; the bound only stops a walk gone wrong.
    for (int step = 0; step < 200 && found < screens.size(); ++step) {
        const int row = model.TableRow();
        // Row 0 is a level, which gets no screen frame; only the first visit to each row is kept.
        if (row != 0 && !screens[static_cast<std::size_t>(row - 1)]) {
            Frame frame;
            frame.file = Numbered("screen", row, "%s_%02d.png");
            frame.screen = model.ScreenName();
            frame.row = row;
            frame.caption = std::string(model.Button()->caption);
            frame.picture = quill::standin::RenderGame(model);
            screens[static_cast<std::size_t>(row - 1)] = std::move(frame);
            ++found;
        }
        MoveOn(model);
    }
    std::vector<Frame> frames;
    for (auto& screen : screens) {
        // Rows the walk never reached within 200 steps are left out, so fewer than
        // kGameScreenCount screen frames can come back.
        if (screen) frames.push_back(std::move(*screen));
    }
    for (int seed = 1; seed <= boards; ++seed) frames.push_back(BoardFrame(static_cast<std::uint64_t>(seed)));
    return frames;
}

std::string ManifestLine(const Frame& frame) {
    using quill::JsonString;
    // Row 0 marks a board frame. Screen frames get nulls instead and stop before the seed, letter
    // size and letter boxes.
    const bool level = frame.row == 0;
    std::string line = "{\"frame\": " + JsonString(frame.file) + ", \"kind\": " + (level ? "\"board\"" : "\"screen\"") +
                       ", \"screen\": " + JsonString(frame.screen) +
                       ", \"row\": " + (level ? "null" : std::to_string(frame.row)) +
                       ", \"caption\": " + (level ? "null" : JsonString(frame.caption));
    if (!level) return line + ", \"board\": null}";
    line += ", \"seed\": " + std::to_string(frame.seed) + ", \"board\": [";
    for (std::size_t c = 0; c < frame.board.size(); ++c) line += (c > 0 ? ", " : "") + JsonString(frame.board[c]);
    line += "], \"letter_size\": [" + std::to_string(quill::standin::kLetterWidth) + ", " +
            std::to_string(quill::standin::kLetterHeight) + "], \"letter_boxes\": [";
    bool first = true;
    // Letter boxes are listed in the same AllTilePlaces order that Columns used to build the board
    // strings.
    for (const TilePlace& t : quill::standin::AllTilePlaces()) {
        const quill::Point box = quill::standin::LetterBoxTopLeft(t);
        line += (first ? "[" : ", [") + std::to_string(box.x) + ", " + std::to_string(box.y) + "]";
        first = false;
    }
    return line + "]}";
}

}  // namespace quill_frames
