#include <gtest/gtest.h>

#include "board/tile_reader.h"
#include "board_rig.h"
#include "screen/board_gate.h"

namespace quill {
namespace {

using board_test::BoardColumns;
using board_test::BoardRig;

// All 26 letters, each at its own tile, with blanks in between.
constexpr BoardColumns kAlphabet = {"ABCD.EF", "GH.IJKL.", "MNOPQRS", "T.UVWXYZ", "..A....", "........", "......."};

TEST(ReadBoard, EveryLetterIsReadAtItsTile) {
    BoardRig rig;
    board_test::PaintBoard(rig.desktop.picture, rig.origin, kAlphabet);
    rig.Capture();

    const std::optional<TileGrid> grid = rig.player.ReadBoard();

    ASSERT_TRUE(grid);
    EXPECT_EQ(*grid, board_test::GridOf(kAlphabet));
}

TEST(ReadBoard, TileBoxesSitWhereTheGameDrawsThem) {
    EXPECT_EQ(TileBoxTopLeft(1, 1), (Point{317, 72}));
    EXPECT_EQ(TileBoxTopLeft(2, 1), (Point{388, 36}));
    EXPECT_EQ(TileBoxTopLeft(7, 7), (Point{743, 498}));
    EXPECT_EQ(TileBoxTopLeft(6, 8), (Point{672, 533}));
}

// The ink test has no tolerance: a letter one step from black is no letter.
TEST(ReadBoard, TilesWithoutPureBlackReadBlank) {
    for (const Color ink : {Rgb(1, 0, 0), Rgb(0, 1, 0), Rgb(0, 0, 1), Rgb(128, 128, 128)}) {
        BoardRig rig;
        board_test::PaintGlyph(rig.desktop.picture, rig.origin, {3, 3}, 'W' - 'A' + 1, PixelOf(ink));
        board_test::PaintGlyph(rig.desktop.picture, rig.origin, {3, 4}, 'W' - 'A' + 1);
        rig.Capture();
        EXPECT_EQ(ReadTile(rig.view, {3, 3}), kBlank) << ink;
        EXPECT_EQ(ReadTile(rig.view, {3, 4}), 'W');
    }
}

TEST(ReadBoard, OneBlackPixelIsEnoughForALetter) {
    BoardRig rig;
    const Point box = TileBoxTopLeft(5, 2);
    rig.desktop.picture.At(rig.origin.x + box.x + 23, rig.origin.y + box.y + 29) = 0;
    rig.Capture();
    EXPECT_NE(ReadTile(rig.view, {5, 2}), kBlank);
}

TEST(ReadBoard, TheCellBelowAnOddColumnIsNeverRead) {
    BoardRig rig;
    for (int col : {1, 3, 5, 7}) board_test::PaintGlyph(rig.desktop.picture, rig.origin, {col, 8}, 1);
    rig.Capture();

    const std::optional<TileGrid> grid = rig.player.ReadBoard();

    ASSERT_TRUE(grid);
    EXPECT_EQ(*grid, TileGrid{});
}

TEST(ReadBoard, CountsTheColumnsDown) {
    BoardRig rig;
    rig.Capture();
    ASSERT_TRUE(rig.player.ReadBoard());
    EXPECT_EQ(rig.shell.infoWrites, (std::vector<std::string>{"Reading 7", "Reading 6", "Reading 5", "Reading 4",
                                                              "Reading 3", "Reading 2", "Reading 1"}));
    EXPECT_EQ(rig.control.passes, 7);
}

TEST(ReadBoard, StoppingPlayBetweenColumnsEndsTheStepWithoutASearch) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    board_test::PaintBoard(rig.desktop.picture, rig.origin,
                           {"CAT....", "........", ".......", "........", ".......", "........", "......."});
    rig.control.onEvents = [&rig] {
        if (rig.control.passes == 3) rig.control.running = false;
    };
    rig.Capture();

    rig.player.PlayBoard(StepOptions{100, 1, 3}, GateFailure(rig.view));

    EXPECT_EQ(rig.shell.info, "Reading 6");
    EXPECT_FALSE(rig.player.pendingWord());
    EXPECT_EQ(rig.random.Draws(), 0u);
}

}  // namespace
}  // namespace quill
