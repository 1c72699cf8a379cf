/*
 * Tests `GateFailure`, which reads the `kBoardGate` probes from a captured view and returns the
 * status of the first probe that fails, or nothing when all pass. It also tests how the player
 * reacts to that result through `PlayBoard` and `CheckBoardReady`. `BoardRig` provides a picture
 * to paint, its origin, a capture into `view`, and the player with the shell and control it writes
 * to. Each test paints pixels, captures, then asks.
 */
#include "screen/board_gate.h"

#include <gtest/gtest.h>

#include "board_rig.h"

namespace quill {
namespace {

using board_test::BoardRig;

// Paints one pixel at the origin plus the probe's offset; `at` rejects a probe index outside the
// gate.
void Show(BoardRig& rig, int probe, Color colour) {
    const GateProbe& p = kBoardGate.at(static_cast<std::size_t>(probe));
    rig.desktop.picture.At(rig.origin.x + p.dx, rig.origin.y + p.dy) = PixelOf(colour);
}

struct GateCase {
    const char* name;
    int probe;           // the probe given a colour of its own
    Color colour;        // what it shows
    const char* status;  // "" when the gate passes
};

class BoardGateProbes : public ::testing::TestWithParam<GateCase> {};

// The gate is painted ready, then one probe is given the case's colour.
TEST_P(BoardGateProbes, FirstFailingProbeDecides) {
    const GateCase& c = GetParam();
    BoardRig rig;
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    Show(rig, c.probe, c.colour);
    rig.Capture();

    const std::optional<std::string_view> failure = GateFailure(rig.view);

    if (std::string_view(c.status).empty()) {
        EXPECT_FALSE(failure) << *failure;
    } else {
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, c.status);
    }
}

// Probe 0 expects (179, 82, 4): (183, 78, 8), 4 off in every channel, passes, while 184 red, 5
// off, fails. Probe 1's busy colour (39, 19, 7) behaves the same way: 4 off is still busy, and 5
// off in red counts as ready.
INSTANTIATE_TEST_SUITE_P(Cases, BoardGateProbes,
                         ::testing::Values(GateCase{"ready", 0, Rgb(179, 82, 4), ""},
                                           GateCase{"levelColourWithinTolerance", 0, Rgb(183, 78, 8), ""},
                                           GateCase{"levelColourOneTooFar", 0, Rgb(184, 82, 4), "Not in level"},
                                           GateCase{"busyBoard", 1, Rgb(39, 19, 7), "Waiting for board"},
                                           GateCase{"nearlyBusyColourStillBusy", 1, Rgb(43, 15, 11),
                                                    "Waiting for board"},
                                           GateCase{"busyColourOneTooFarIsReady", 1, Rgb(44, 19, 7), ""},
                                           GateCase{"noSubmit", 2, Rgb(255, 255, 255), "No \"Submit\""},
                                           GateCase{"noLeaveGame", 3, Rgb(0, 0, 0), "No \"Leave Game\""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BoardGate, ProbesAreReadInOrder) {
    BoardRig rig;  // an all-white picture: probes 1, 3 and 4 fail, 2 passes
    rig.Capture();
    EXPECT_EQ(GateFailure(rig.view), "Not in level");

    // Probe 0 now passes and probe 1 shows busy, so the busy status comes first.
    Show(rig, 0, Rgb(179, 82, 4));
    Show(rig, 1, Rgb(39, 19, 7));
    rig.Capture();
    EXPECT_EQ(GateFailure(rig.view), "Waiting for board");

    // Black is not busy, so the first failure becomes probe 2, which reads white.
    Show(rig, 1, Rgb(0, 0, 0));
    rig.Capture();
    EXPECT_EQ(GateFailure(rig.view), "No \"Submit\"");
}

TEST(BoardGate, AFailureWaitsAndDiscardsThePendingWord) {
    BoardRig rig;
    rig.player.WordFound(TracedWord{"CAT", {{1, 1}, {1, 2}, {1, 3}}}, TileGrid{});
    rig.Capture();

    // A failing gate sets the status, waits once for 200 ms with these options, drops the pending
    // word and clicks nothing.
    rig.player.PlayBoard(StepOptions{100, 1, 4}, GateFailure(rig.view));

    EXPECT_EQ(rig.shell.info, "Not in level");
    EXPECT_EQ(rig.control.waits, (std::vector<std::int64_t>{200}));
    EXPECT_FALSE(rig.player.pendingWord());
    EXPECT_TRUE(rig.desktop.clicks.empty());
}

TEST(BoardGate, TheSameFailureIsNotWrittenTwice) {
    BoardRig rig;
    rig.Capture();
    EXPECT_FALSE(rig.player.CheckBoardReady(GateFailure(rig.view)));
    EXPECT_FALSE(rig.player.CheckBoardReady(GateFailure(rig.view)));
    // Two identical failures write the status only once.
    EXPECT_EQ(rig.shell.infoWrites, (std::vector<std::string>{"Not in level"}));
}

TEST(PlayBoard, AReadyBoardWithAPendingWordGetsTheWordEntered) {
    BoardRig rig;
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    rig.player.WordFound(TracedWord{"CAT", {{1, 1}, {1, 2}, {1, 3}}}, TileGrid{});
    rig.Capture();

    rig.player.PlayBoard(StepOptions{100, 1, 4}, GateFailure(rig.view));

    // Three tile clicks plus Submit, and the pending word is cleared.
    EXPECT_EQ(rig.desktop.clicks.size(), 4u);  // three tiles and Submit
    EXPECT_FALSE(rig.player.pendingWord());
}

TEST(PlayBoard, AReadyBoardWithNothingPendingIsReadAndSearched) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    board_test::PaintReadyGate(rig.desktop.picture, rig.origin);
    // The rows alternate 7 and 8 letters; "CAT" runs along the first row.
    board_test::PaintBoard(rig.desktop.picture, rig.origin,
                           {"CAT....", "........", ".......", "........", ".......", "........", "......."});
    rig.Capture();

    rig.player.PlayBoard(StepOptions{100, 1, 3}, GateFailure(rig.view));

    // The search leaves "CAT" pending and enters nothing yet.
    EXPECT_EQ(rig.Pending(), "CAT");
    EXPECT_TRUE(rig.desktop.clicks.empty());
}

}  // namespace
}  // namespace quill
