/*
 * Checks ClickProtocol against a scripted ClickInput: each case sets a scene, plays Click or
 * MoveCursor, then compares both the cursor it ends on and the exact list of clicks, moves and
 * settles that were sent. ScriptedInput applies each input at once on a 100 x 100 screen, and its
 * duringSettles queue runs one scripted event per Settle call. The place of each "settle" in an
 * expected list therefore fixes when a late echo or a user's move appears to the protocol. The
 * last test queues an echo for every settle, to see the protocol stop sending the cursor home
 * after ClickEchoes::kHomesPerClick moves.
 */
#include "platform/click_protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quill {
namespace {

// Formats a point the way the expected lists spell it, e.g. {30, 40} gives "30,40".
std::string Text(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// A 100 x 100 screen whose input is handled the moment it is sent, unless
// moves are lost; what else happens while the protocol settles (a late
// echo, the user's hand) is scripted, one step per settle.
class ScriptedInput final : public ClickInput {
public:
    Point ReadCursor() override {
        ++reads;
        return cursor;
    }
    // The click and its return are handled together, so the cursor is left on the clamped home.
    void SendClick(Point target, Point home) override {
        sent.push_back("click " + Text(target) + " home " + Text(home));
        cursor = Clamp(home);
    }
    void SendMove(Point p) override {
        sent.push_back("move " + Text(p));
        // With movesLost the move is recorded but the cursor stays put, so a protocol that waits
        // for the move to land has to send it again.
        if (!movesLost) cursor = Clamp(p);
    }
    // Each settle runs at most one scripted step. Once the queue is empty a settle changes
    // nothing, and each case checks afterwards that its queue was used up.
    void Settle(int ms) override {
        sent.push_back("settle " + std::to_string(ms));
        if (duringSettles.empty()) return;
        // The step is copied and popped before it runs, so a step that reassigns duringSettles
        // does not pull itself out from under its own call.
        const std::function<void()> step = duringSettles.front();
        duringSettles.pop_front();
        if (step) step();
    }
    // Each coordinate is limited to 0..99, e.g. {-5, 200} becomes {0, 99} and {150, 120} becomes
    // {99, 99}.
    Point Clamp(Point p) override { return Point{std::clamp(p.x, 0, 99), std::clamp(p.y, 0, 99)}; }

    Point cursor{90, 90};
    bool movesLost = false;
    std::deque<std::function<void()>> duringSettles;
    std::vector<std::string> sent;
    int reads = 0;
};

struct ProtocolCase {
    const char* name;
    // Sets up the scene and plays the protocol; answers the cursor as it ends.
    std::function<Point(ClickProtocol&, ScriptedInput&)> play;
    // The whole list is compared, so a missing or extra settle fails the case.
    std::vector<std::string> sent;  // everything sent after the scene was set
    Point ends;
};

TEST(ClickProtocol, ClicksAndMovesAsEveryDesktopDoes) {
    const Point home{90, 90};
    const Point tile{30, 40};
    const Point user{50, 50};
    const std::string settle = "settle " + std::to_string(ClickProtocol::kSettleMs);
    const std::string clickTile = "click 30,40 home 90,90";
    const std::string moveHome = "move 90,90";
    const std::vector<ProtocolCase> cases = {
        {"a click handled at once",
         [&](ClickProtocol& p, ScriptedInput&) {
             p.Click(tile);
             return p.CursorPos();
         },
         {clickTile, settle},
         home},
        {"the click's echo arrives late and is sent home",
         [&](ClickProtocol& p, ScriptedInput& in) {
             // The echo lands during the settle that follows the click. The protocol finds the
             // cursor on the tile and sends it home with one more move and settle.
             in.duringSettles = {[&] { in.cursor = tile; }};
             p.Click(tile);
             return in.cursor;
         },
         {clickTile, settle, moveHome, settle},
         home},
        {"an echo after the next click is sent home too",
         [&](ClickProtocol& p, ScriptedInput& in) {
             p.Click(tile);
             // The first click's settle has no script. The echo is queued only for the second
             // click, and it is still sent home.
             in.duringSettles = {[&] { in.cursor = tile; }};
             p.Click({31, 40});
             return in.cursor;
         },
         {clickTile, settle, "click 31,40 home 90,90", settle, moveHome, settle},
         home},
        {"the user's own move is left alone, and echoes after it too",
         [&](ClickProtocol& p, ScriptedInput& in) {
             in.duringSettles = {[&] { in.cursor = user; }};
             p.Click(tile);
             in.cursor = tile;  // an echo the user's move came before
             return p.CursorPos();
         },
         {clickTile, settle},
         tile},
        {"a target the screen clamps onto the cursor: nothing to wait for",
         [&](ClickProtocol& p, ScriptedInput& in) {
             // The home sent with the click is where the cursor stood. The target clamps to {99,
             // 99}, which is that same point, so no settle follows.
             in.cursor = {99, 99};
             p.Click({150, 120});
             return in.cursor;
         },
         {"click 150,120 home 99,99"},
         {99, 99}},
        {"a move lands and is clamped to the screen",
         [](ClickProtocol& p, ScriptedInput&) {
             return p.MoveCursor({-5, 200});
         },
         {"move 0,99", settle},
         {0, 99}},
        {"a move that never lands is sent a few times and left",
         [](ClickProtocol& p, ScriptedInput& in) {
             // No move lands, so the move is sent four times with a settle between each, and no
             // settle follows the last one. The cursor stays at {90, 90}.
             in.movesLost = true;
             return p.MoveCursor({10, 10});
         },
         {"move 10,10", settle, "move 10,10", settle, "move 10,10", settle, "move 10,10"},
         home},
        {"the user moves while a move waits: it is theirs",
         [&](ClickProtocol& p, ScriptedInput& in) {
             in.movesLost = true;
             // During the first settle the cursor turns up neither where it was nor at the target,
             // so the protocol stops after one try and reports {50, 50}.
             in.duringSettles = {[&] { in.cursor = user; }};
             return p.MoveCursor({10, 10});
         },
         {"move 10,10", settle},
         user},
        {"after a park, a click's late echo goes to the parked point",
         [&](ClickProtocol& p, ScriptedInput& in) {
             p.Click(tile);
             p.MoveCursor({5, 5});
             // After the park at {5, 5}, CursorPos finds the click's echo and sends it to the
             // parked point, adding the last "move 5,5" and its settle.
             in.cursor = tile;
             return p.CursorPos();
         },
         {clickTile, settle, "move 5,5", settle, "move 5,5", settle},
         {5, 5}},
    };
    // Each case gets a fresh input and protocol with the cursor at home, so no echo or script
    // carries over from one case to the next.
    for (const ProtocolCase& c : cases) {
        ScriptedInput input;
        input.cursor = home;
        ClickProtocol protocol(input);
        EXPECT_EQ(c.play(protocol, input), c.ends) << c.name;
        EXPECT_EQ(input.sent, c.sent) << c.name;
        EXPECT_TRUE(input.duringSettles.empty()) << c.name << ": the script was not played to its end";
    }
}

TEST(ClickProtocol, AnEchoThatKeepsComingIsLeftAfterAFewMovesHome) {
    // A window that echoes the click's move at every chance: the cursor goes
    // home a few times, then the protocol stops fighting it.
    ScriptedInput input;
    ClickProtocol protocol(input);
    const Point tile{30, 40};
    // Ten echoes are queued, more than the protocol should answer before it gives up.
    for (int i = 0; i < 10; ++i) input.duringSettles.push_back([&] { input.cursor = tile; });
    protocol.Click(tile);
    const auto homes = std::count(input.sent.begin(), input.sent.end(), "move 90,90");
    EXPECT_EQ(homes, ClickEchoes::kHomesPerClick);
    EXPECT_EQ(input.cursor, tile);
    EXPECT_EQ(protocol.CursorPos(), tile);
    // Counting again shows that CursorPos sent no further move home.
    EXPECT_EQ(std::count(input.sent.begin(), input.sent.end(), "move 90,90"), homes);
}

}  // namespace
}  // namespace quill
