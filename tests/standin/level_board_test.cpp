// The stand-in's board: which tiles touch, how a path is traced, and how the
// tiles of a word make way for new ones.
#include "standin/level_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "board/neighbours.h"
#include "standin/level_layout.h"

namespace quill::standin {
namespace {

// Tests AreNeighbours against every place on the board and keeps the ones it accepts as (col, row)
// pairs, so a case can list its neighbours in any order.
std::set<std::pair<int, int>> NeighbourSet(TilePlace t) {
    std::set<std::pair<int, int>> out;
    for (const TilePlace& other : AllTilePlaces()) {
        if (LevelBoard::AreNeighbours(t, other)) out.insert({other.col, other.row});
    }
    return out;
}

// For odd column 3, tile (3,3) touches columns 2 and 4 at rows 3 and 4. For even column 4, tile
// (4,3) touches columns 3 and 5 at rows 2 and 3. At corners and column ends the neighbours that
// would fall off the board are simply absent, so (1,1) keeps only three.
TEST(StandinBoard, NeighboursFollowTheHalfTileOffsetOfOddColumns) {
    struct Case {
        TilePlace tile;
        std::set<std::pair<int, int>> neighbours;
    };
    const std::vector<Case> cases = {
        {{3, 3}, {{3, 2}, {3, 4}, {4, 3}, {4, 4}, {2, 3}, {2, 4}}},  // odd column: sides at r and r + 1
        {{4, 3}, {{4, 2}, {4, 4}, {5, 2}, {5, 3}, {3, 2}, {3, 3}}},  // even column: sides at r - 1 and r
        {{1, 1}, {{1, 2}, {2, 1}, {2, 2}}},                          // top-left corner
        {{2, 8}, {{2, 7}, {1, 7}, {3, 7}}},                          // bottom of an even column
        {{7, 7}, {{7, 6}, {6, 7}, {6, 8}}},                          // bottom-right corner
        {{2, 1}, {{2, 2}, {1, 1}, {3, 1}}},                          // top of an even column
    };
    for (const Case& c : cases) {
        // The streamed col,row names the failing case, since a set mismatch alone does not show
        // which tile it came from.
        EXPECT_EQ(NeighbourSet(c.tile), c.neighbours) << c.tile.col << "," << c.tile.row;
    }
}

TEST(StandinBoard, NeighboursAgreeWithTheProgramsSearchAndAreSymmetric) {
    for (const TilePlace& t : AllTilePlaces()) {
        std::set<std::pair<int, int>> program;
        for (const TilePosition& n : NeighboursOf(TilePosition{t.col, t.row})) {
            if (LevelBoard::OnBoard({n.col, n.row})) program.insert({n.col, n.row});
        }
        EXPECT_EQ(NeighbourSet(t), program) << t.col << "," << t.row;
        for (const TilePlace& other : AllTilePlaces()) {
            // Checks every ordered pair of places, so a neighbour relation that holds only one way
            // fails here even when both neighbour sets look right.
            EXPECT_EQ(LevelBoard::AreNeighbours(t, other), LevelBoard::AreNeighbours(other, t));
        }
    }
    // (2,8) is a tile in an even column, but column 1 stops at row 7, so even a pair one row apart
    // is refused once one end is off the board.
    EXPECT_FALSE(LevelBoard::AreNeighbours({1, 7}, {1, 8}));  // row 8 of an odd column is no tile
}

// The face counts its left and top edges but not its right and bottom ones: the last pixel inside
// and the letter box find the tile, while one pixel left or the bottom line itself find none.
TEST(StandinBoard, ClicksOnFacesFindTheirTileAndGapsFindNone) {
    for (const TilePlace& t : AllTilePlaces()) {
        const Rect face = TileFace(t);
        for (const Point p :
             {Point{face.left, face.top}, Point{face.right - 1, face.bottom - 1}, LetterBoxTopLeft(t)}) {
            EXPECT_EQ(LevelBoard::TileAt(p), t);
        }
        EXPECT_EQ(LevelBoard::TileAt({face.left - 1, face.top}), std::nullopt);
        EXPECT_EQ(LevelBoard::TileAt({face.left, face.bottom}), std::nullopt);
    }
    EXPECT_EQ(LevelBoard::TileAt({100, 100}), std::nullopt);
}

struct PathCase {
    const char* what;
    std::vector<TilePlace> clicks;
    std::vector<TilePlace> path;
};

// In the fifth case, odd column 1 gives (1,1) the side neighbours (2,1) and (2,2), but (1,2) has
// (2,2) and (2,3). So (2,1) touches the first tile but not the last, and it starts a new path.
TEST(StandinBoard, PathGrowsThroughNeighboursAndGivesWayToOtherClicks) {
    const std::vector<PathCase> cases = {
        {"neighbours extend", {{1, 1}, {2, 2}, {3, 2}}, {{1, 1}, {2, 2}, {3, 2}}},
        {"the last tile again takes it back", {{1, 1}, {1, 2}, {1, 2}}, {{1, 1}}},
        {"taking back down to nothing", {{1, 1}, {1, 1}}, {}},
        {"a far tile starts afresh", {{1, 1}, {1, 2}, {5, 5}}, {{5, 5}}},
        {"a near tile that is not beside the last starts afresh", {{1, 1}, {1, 2}, {2, 1}}, {{2, 1}}},
        {"an earlier tile of the path cuts back to it", {{1, 1}, {1, 2}, {1, 3}, {1, 1}}, {{1, 1}}},
        {"a tile off the board changes nothing", {{1, 1}, {1, 8}}, {{1, 1}}},
    };
    for (const PathCase& c : cases) {
        // Each case gets a new board, so the clicks of one case never leave a path behind for the
        // next.
        LevelBoard board;
        for (const TilePlace& t : c.clicks) board.Select(t);
        EXPECT_EQ(board.path(), c.path) << c.what;
    }
}

// Every tile is plain and holds the same letter, so a test's words and scores depend only on the
// tiles it changes itself.
LevelBoard BoardOf(char letter) {
    LevelBoard board;
    for (const TilePlace& t : AllTilePlaces()) board.Set(t, Tile{letter, TileKind::Plain});
    return board;
}

TEST(StandinBoard, WordsSpellTheQuTileAsQButCountItAsTwoLetters) {
    LevelBoard board = BoardOf('E');
    board.Set({1, 1}, Tile{'Q', TileKind::Plain});
    board.Set({1, 2}, Tile{'I', TileKind::Plain});
    board.Select({1, 1});
    board.Select({1, 2});
    EXPECT_EQ(board.PathWord(), "QI");
    // The Q tile is spelled as one letter but counted as two, so "QI" gives three letters.
    EXPECT_EQ(board.PathLetters(), 3);
}

TEST(StandinBoard, BonusTilesOnThePathMultiplyTheScore) {
    LevelBoard board = BoardOf('A');  // A is worth 1
    for (int row = 1; row <= 4; ++row) board.Select({1, row});
    // Four letters worth 1 each sum to 4, and the word's length doubles that to 8.
    EXPECT_EQ(board.PathScore(), 4 * 1 * 2);  // four letters: two past the first two
    // The tile is turned Gold after it was selected, so PathScore must read the tiles' current
    // kinds rather than copies taken at selection. One Gold tile multiplies the score by 3.
    board.Set({1, 3}, Tile{'A', TileKind::Gold});
    EXPECT_EQ(board.PathScore(), 4 * 3 * 2);
}

TEST(StandinBoard, RemovedTilesLetTheColumnFallAndNewLettersComeInAtTheTop) {
    LevelBoard board;
    // Each tile's letter depends on its row, and the Gold 'Z' marks the bottom of column 2, so a
    // tile that moves or is lost shows up in the comparisons with the copy `before`.
    for (const TilePlace& t : AllTilePlaces()) board.Set(t, Tile{static_cast<char>('A' + t.row), TileKind::Plain});
    board.Set({2, 8}, Tile{'Z', TileKind::Gold});
    const LevelBoard before = board;
    // Even column 2 touches column 3 at rows r - 1 and r, so (2,4) and (3,4) are neighbours and
    // the three clicks form one path.
    board.Select({2, 3});
    board.Select({2, 4});
    board.Select({3, 4});
    // A fixed seed makes the letters drawn for the refilled tiles the same on every run.
    LetterBag bag(42);
    board.RemovePath(bag);

    EXPECT_TRUE(board.path().empty());
    // Column 2 lost rows 3 and 4: rows 1 and 2 fell to 3 and 4, rows 5 to 8 stayed.
    EXPECT_EQ(board.At({2, 3}), before.At({2, 1}));
    EXPECT_EQ(board.At({2, 4}), before.At({2, 2}));
    for (int row = 5; row <= 8; ++row) EXPECT_EQ(board.At({2, row}), before.At({2, row}));
    // Column 3 lost row 4.
    for (int row = 2; row <= 4; ++row) EXPECT_EQ(board.At({3, row}), before.At({3, row - 1}));
    // Column 3 is odd, so it ends at row 7.
    for (int row = 5; row <= 7; ++row) EXPECT_EQ(board.At({3, row}), before.At({3, row}));
    // Other columns are untouched.
    for (int col : {1, 4, 5, 6, 7}) {
        for (int row = 1; row <= TilesInColumn(col); ++row) EXPECT_EQ(board.At({col, row}), before.At({col, row}));
    }
    // Three letters leave no bonus tile among the new ones.
    for (const TilePlace t : {TilePlace{2, 1}, TilePlace{2, 2}, TilePlace{3, 1}}) {
        // The refilled places are the top rows of each column: two in column 2 and one in column
        // 3.
        EXPECT_EQ(board.At(t).kind, TileKind::Plain);
        EXPECT_GE(board.At(t).letter, 'A');
        EXPECT_LE(board.At(t).letter, 'Z');
    }
}

// Words of 5, 6 and 7 tiles leave one Green, Gold or Sapphire tile, and 4 tiles leave none. The
// bonus can only be among column 1's refilled rows 1 to `tiles`.
TEST(StandinBoard, LongWordsLeaveABonusTileAmongTheNewOnes) {
    struct Case {
        int tiles;
        TileKind bonus;
    };
    for (const Case c :
         {Case{4, TileKind::Plain}, Case{5, TileKind::Green}, Case{6, TileKind::Gold}, Case{7, TileKind::Sapphire}}) {
        LevelBoard board = BoardOf('E');
        for (int row = 1; row <= c.tiles; ++row) board.Select({1, row});
        LetterBag bag(9);
        board.RemovePath(bag);
        int bonuses = 0;
        for (const TilePlace& t : AllTilePlaces()) {
            if (board.At(t).kind != TileKind::Plain) {
                ++bonuses;
                EXPECT_EQ(board.At(t).kind, c.bonus);
                EXPECT_EQ(t.col, 1);
                EXPECT_LE(t.row, c.tiles);
            }
        }
        EXPECT_EQ(bonuses, c.bonus == TileKind::Plain ? 0 : 1) << c.tiles;
    }
}

TEST(StandinBoard, LettersComeAboutAsOftenAsInEnglishWithTheQuTileRare) {
    LetterBag bag(123);
    // Counts how often each letter appears in 20000 draws.
    std::array<int, 26> counts{};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const char c = bag.DrawLetter();
        ASSERT_TRUE(c >= 'A' && c <= 'Z');
        // at() would throw for a letter out of range, but the ASSERT above has already stopped the
        // test in that case.
        ++counts.at(static_cast<std::size_t>(c - 'A'));
    }
    EXPECT_GT(counts['E' - 'A'], counts['T' - 'A']);
    EXPECT_GT(counts['T' - 'A'], counts['M' - 'A']);
    EXPECT_GT(counts['Q' - 'A'], 0);
    // kDraws / 200 is 100, so Q must turn up between 1 and 99 times.
    EXPECT_LT(counts['Q' - 'A'], kDraws / 200);
    // The same seed gives the same letters.
    LetterBag again(123), other(123);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(again.DrawLetter(), other.DrawLetter());
}

}  // namespace
}  // namespace quill::standin
