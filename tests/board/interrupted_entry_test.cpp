// A word whose entry is cut short after some of its tiles went in: the game
// keeps those tiles picked, so the word is finished before any other one, or
// forgotten once its board has gone. The game's side is played by the
// stand-in's board, which picks a clicked tile and keeps it picked until
// Submit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_rig.h"
#include "platform/log_lines.h"
#include "screen/board_gate.h"
#include "standin/game_facts.h"
#include "standin/level_board.h"
#include "tools/quill_sim/log_words.h"

namespace quill {
namespace {

using board_test::BoardColumns;
using board_test::BoardRig;

// CATS runs down the first column; DOG beside it, its D next to the A.
constexpr BoardColumns kBoard = {"CATSXXX", "XDOGXXXX", "XXXXXXX", "XXXXXXXX", "XXXXXXX", "XXXXXXXX", "XXXXXXX"};
// The next level's board.
constexpr BoardColumns kNextBoard = {"ZZZZZZZ", "ZZZZZZZZ", "DOGZZZZ", "ZZZZZZZZ", "ZZZZZZZ", "ZZZZZZZZ", "ZZZZZZZ"};

// What the game makes of the program's clicks: a tile click picks the tile
// (a neighbour of the last one extends the word), Submit takes the picked word.
class GameSide {
public:
    explicit GameSide(const BoardColumns& columns) {
        const TileGrid grid = board_test::GridOf(columns);
        for (const TilePosition& t : AllTiles()) {
            const char letter = grid.At(t);
            board_.Set({t.col, t.row}, standin::Tile{letter == kBlank ? 'X' : letter});
        }
    }

    // Hears the clicks made since it last looked; returns them as "col,row" or "Submit".
    std::vector<std::string> Hear(const BoardRig& rig) {
        std::vector<std::string> heard;
        for (; seen_ < rig.desktop.clicks.size(); ++seen_) {
            const Point p{rig.desktop.clicks[seen_].x - rig.origin.x, rig.desktop.clicks[seen_].y - rig.origin.y};
            if (const auto tile = standin::LevelBoard::TileAt(p)) {
                board_.Select(*tile);
                heard.push_back(std::to_string(tile->col) + "," + std::to_string(tile->row));
            } else if (standin::kSubmitButton.Contains(p)) {
                received.push_back(DisplayWord(board_.PathWord()));
                board_.ClearPath();
                heard.emplace_back("Submit");
            } else {
                heard.emplace_back("elsewhere");
            }
        }
        return heard;
    }

    std::vector<std::string> received;  // the word of each Submit

private:
    standin::LevelBoard board_;
    std::size_t seen_ = 0;
};

using Strings = std::vector<std::string>;

Strings LoggedWords(BoardRig& rig) {
    return quill_sim::LoggedWords(log_test::Text(rig.files.Get("C:\\Quill\\Quill.log")));
}

// Max Length 4 finds CATS on this board; 3 never gets that far and finds DOG.
constexpr StepOptions kFindsCats{100, 1, 4};
constexpr StepOptions kFindsDog{100, 1, 3};

void Step(BoardRig& rig, const StepOptions& options) {
    rig.Capture();
    rig.player.PlayBoard(options, GateFailure(rig.view));
}

enum class Cut { Pause, GameClosed, MouseOnGame };

struct CutCase {
    const char* name;
    Cut cut;
    std::size_t tilesIn;  // tiles clicked when the entry is cut short; 4 is all of them, before Submit
    Strings finishing;    // the clicks of the step after
};

// The user pauses, closes the game or puts the mouse on it as a tile
// settles; then starts again, opens it again or takes the mouse away.
void Interrupt(BoardRig& rig, Cut cut, bool on) {
    switch (cut) {
        case Cut::Pause:
            rig.control.running = !on;
            // Start forgets the word chosen before the pause.
            if (!on) rig.player.Forget();
            break;
        case Cut::GameClosed:
            rig.desktop.gameOpen = !on;
            break;
        case Cut::MouseOnGame:
            rig.desktop.cursor = on ? Point{rig.origin.x + 400, rig.origin.y + 300} : Point{900, 700};
            break;
    }
}

TEST(InterruptedEntry, TheWordIsFinishedBeforeAnyOtherAndTheGameGetsWhatTheLogSays) {
    const std::vector<CutCase> cases = {
        {"paused after two tiles", Cut::Pause, 2, {"1,3", "1,4", "Submit"}},
        {"game closed after two tiles", Cut::GameClosed, 2, {"1,3", "1,4", "Submit"}},
        {"mouse on the game after one tile", Cut::MouseOnGame, 1, {"1,2", "1,3", "1,4", "Submit"}},
        {"mouse on the game before Submit", Cut::MouseOnGame, 4, {"Submit"}},
        {"paused before Submit", Cut::Pause, 4, {"Submit"}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardRig rig(board_test::TinyWordList({"CATS", "DOG"}));
        board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
        board_test::PaintBoard(rig.desktop.picture, rig.origin, kBoard);
        GameSide game(kBoard);

        Step(rig, kFindsCats);
        ASSERT_EQ(rig.Pending(), "CATS");
        bool armed = true;
        rig.control.onWait = [&] {
            if (armed && rig.desktop.clicks.size() == c.tilesIn) Interrupt(rig, c.cut, true);
        };
        Step(rig, kFindsCats);
        ASSERT_EQ(game.Hear(rig).size(), c.tilesIn);
        armed = false;
        Interrupt(rig, c.cut, false);

        // Whatever is searched for now, the word whose tiles are picked goes first.
        Step(rig, kFindsDog);
        EXPECT_EQ(game.Hear(rig), c.finishing);
        EXPECT_FALSE(rig.player.pendingWord());
        // Then play goes on as before: read and search, then enter.
        Step(rig, kFindsDog);
        Step(rig, kFindsDog);
        game.Hear(rig);
        EXPECT_EQ(game.received, (Strings{"CATS", "DOG"}));
        EXPECT_EQ(LoggedWords(rig), game.received);
    }
}

TEST(InterruptedEntry, AFinishingEntryCutShortAgainGoesOnFromWhereItStopped) {
    BoardRig rig(board_test::TinyWordList({"CATS", "DOG"}));
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    board_test::PaintBoard(rig.desktop.picture, rig.origin, kBoard);
    GameSide game(kBoard);
    Step(rig, kFindsCats);
    // The game is closed after the first tile, and again after the next.
    std::size_t closeAt = 1;
    rig.control.onWait = [&rig, &closeAt] {
        if (rig.desktop.clicks.size() != closeAt) return;
        rig.desktop.gameOpen = false;
        ++closeAt;
    };
    Step(rig, kFindsCats);
    EXPECT_EQ(game.Hear(rig), (Strings{"1,1"}));
    rig.desktop.gameOpen = true;
    Step(rig, kFindsDog);
    EXPECT_EQ(game.Hear(rig), (Strings{"1,2"}));
    rig.desktop.gameOpen = true;
    rig.control.onWait = nullptr;

    // A step whose gate fails in between changes nothing.
    rig.desktop.picture.At(rig.origin.x + kBoardGate[0].dx, rig.origin.y + kBoardGate[0].dy) = 0;
    Step(rig, kFindsDog);
    EXPECT_TRUE(game.Hear(rig).empty());
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);

    Step(rig, kFindsDog);
    EXPECT_EQ(game.Hear(rig), (Strings{"1,3", "1,4", "Submit"}));
    EXPECT_EQ(game.received, Strings{"CATS"});
    EXPECT_EQ(LoggedWords(rig), game.received);
}

TEST(InterruptedEntry, ANewBoardTookThePickedTilesWithItAndIsPlayedAtOnce) {
    BoardRig rig(board_test::TinyWordList({"CATS", "DOG"}));
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    board_test::PaintBoard(rig.desktop.picture, rig.origin, kBoard);
    Step(rig, kFindsCats);
    rig.control.onWait = [&rig] {
        if (rig.desktop.clicks.size() == 2) rig.desktop.gameOpen = false;
    };
    Step(rig, kFindsCats);
    ASSERT_TRUE(rig.player.pendingWord());
    ASSERT_EQ(rig.player.pendingWord()->tilesIn, 2u);
    rig.control.onWait = nullptr;
    rig.desktop.gameOpen = true;
    const std::size_t clicks = rig.desktop.clicks.size();

    // The level ended meanwhile: the next one's board is read and searched.
    rig.desktop.picture = Bitmap{1024, 768, 0xFFFFFF};
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    board_test::PaintBoard(rig.desktop.picture, rig.origin, kNextBoard);
    Step(rig, kFindsDog);

    EXPECT_EQ(rig.desktop.clicks.size(), clicks);
    ASSERT_TRUE(rig.player.pendingWord());
    EXPECT_EQ(rig.Pending(), "DOG");
    EXPECT_EQ(rig.player.pendingWord()->tilesIn, 0u);
    EXPECT_EQ(rig.player.pendingWord()->word.path.front(), (TilePosition{3, 1}));
}

TEST(InterruptedEntry, AWindowOverPartOfTheGameLeavesTheBoardTheSame) {
    BoardRig rig(board_test::TinyWordList({"CATS", "DOG"}));
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    board_test::PaintBoard(rig.desktop.picture, rig.origin, kBoard);
    GameSide game(kBoard);
    Step(rig, kFindsCats);
    rig.control.onWait = [&rig] {
        if (rig.desktop.clicks.size() == 2) rig.desktop.gameOpen = false;
    };
    Step(rig, kFindsCats);
    rig.control.onWait = nullptr;
    rig.desktop.gameOpen = true;

    // A window over the right of the board hides three columns of letters.
    for (int y = 0; y < 600; ++y) {
        for (int x = 590; x < 800; ++x) rig.desktop.picture.At(rig.origin.x + x, rig.origin.y + y) = 0xFFFFFF;
    }
    Step(rig, kFindsDog);
    game.Hear(rig);
    EXPECT_EQ(game.received, Strings{"CATS"});
}

TEST(InterruptedEntry, TwoReadingsShowTheSameBoardWhenMoreThanHalfTheTilesReadAlike) {
    const TileGrid board =
        board_test::GridOf({"ABCDEFG", "HIJKLMNO", "PQRSTUV", "WXYZABCD", "EFGHIJK", "LMNOPQRS", "TUVWXYZ"});
    for (const auto& [changed, same] :
         std::vector<std::pair<int, bool>>{{0, true}, {25, true}, {26, false}, {52, false}}) {
        TileGrid other = board;
        for (int i = 0; i < changed; ++i) other.Set(AllTiles().at(static_cast<std::size_t>(i)), kBlank);
        EXPECT_EQ(SameBoard(board, other), same) << changed << " tiles read otherwise";
    }
}

TEST(InterruptedEntry, NothingIsLeftToFinishWhenNoTileWentIn) {
    BoardRig rig(board_test::TinyWordList({"CATS", "DOG"}));
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    board_test::PaintBoard(rig.desktop.picture, rig.origin, kBoard);
    Step(rig, kFindsCats);
    rig.desktop.gameOpen = false;
    Step(rig, kFindsCats);
    EXPECT_TRUE(rig.desktop.clicks.empty());
    EXPECT_FALSE(rig.player.pendingWord());
}

}  // namespace
}  // namespace quill
