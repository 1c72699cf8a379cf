// The program's side of clicking and moving the cursor, written once for both
// desktops over the few things each one supplies (ClickInput): Windows sends
// its input with SendInput and sleeps, the simulated desktop queues it and
// lets its virtual clock pass.
//
// A click is one piece of input (press and release at the target, move
// home), then a pause for it to be handled and a reading that mends a late
// echo of the move. A move of the cursor is sent again, a few times at most,
// while the cursor still reads where it was. See ClickEchoes for the echoes.
#pragma once

#include <array>
#include <optional>

#include "platform/click_echoes.h"
#include "platform/types.h"

namespace quill {

// One event of a piece of mouse input, in absolute screen points. A button
// event without a position lands wherever the cursor is when it is handled.
struct MouseStep {
    enum class Kind { Move, Press, Release };
    Kind kind = Kind::Move;
    std::optional<Point> at;
    friend bool operator==(const MouseStep&, const MouseStep&) = default;
};

// A left click at `target` that puts the cursor back at `home`, as the
// events of one piece of input. The press and the release carry the target
// themselves: on a busy machine a late echo of an earlier move can be
// handled between any two events of a piece of input, and a move to the
// target of its own would let it take the press elsewhere.
constexpr std::array<MouseStep, 3> ClickEvents(Point target, Point home) {
    using Kind = MouseStep::Kind;
    return {MouseStep{Kind::Press, target}, MouseStep{Kind::Release, target}, MouseStep{Kind::Move, home}};
}

// What a desktop supplies for the click protocol.
class ClickInput {
public:
    virtual ~ClickInput() = default;
    // Where the cursor reads now, as far as the input sent so far has been handled.
    virtual Point ReadCursor() = 0;
    // ClickEvents(target, home), as one piece of input that nothing else
    // queued can come between.
    virtual void SendClick(Point target, Point home) = 0;
    // A move of the cursor to `p`.
    virtual void SendMove(Point p) = 0;
    // Lets the input sent so far be handled for `ms` milliseconds.
    virtual void Settle(int ms) = 0;
    // The point the cursor would land on: the screen keeps it inside.
    virtual Point Clamp(Point p) = 0;
};

class ClickProtocol {
public:
    // How long a piece of input is let be handled before the cursor is read
    // again; under Wine most late echoes of a move come within it.
    static constexpr int kSettleMs = 30;
    // Moves sent to park the cursor before it is left where it reads.
    static constexpr int kMoveAttempts = 3;

    explicit ClickProtocol(ClickInput& input) : input_(input) {}

    // The Desktop port's three calls; desktop.h says what each promises.
    Point CursorPos();
    void Click(Point target);
    Point MoveCursor(Point p);

private:
    ClickInput& input_;
    ClickEchoes echoes_;
};

}  // namespace quill
