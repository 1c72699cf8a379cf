// What the program's clicks did, written down by a witness beside the
// simulated desktop rather than by the desktop itself: every click as the
// desktop handled it (and a listener told of each), every point the
// program's input sent the cursor to, and the judgement whether the cursor
// got back after each of the program's clicks.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/types.h"
#include "sim/sim_input.h"

namespace quill::sim {

class SimClickRecord final : public SimInputWatcher {
public:
    // The program's side, as the desktop sends its input. `reading` is where
    // the cursor read (echoes mended) just before: at a click, its home.
    void ProgramClicked(Point target, Point home);
    void ProgramMoved(Point to, Point reading);

    // SimInputWatcher: what the input did as it was handled.
    void ClickHandled(const SimClick& click) override;
    void UserMoved() override { ++userMoves_; }

    // Called with every click as it is handled.
    void OnClick(std::function<void(const SimClick&)> listener) { onClick_ = std::move(listener); }
    const std::vector<SimClick>& Clicks() const { return clicks_; }
    // Every point the program's input sent the cursor to: each click's target
    // and its way home, each MoveCursor (as asked, before the screen clamps it).
    const std::vector<Point>& CursorHistory() const { return cursorHistory_; }
    // Clicks of the program after which the cursor was neither back where it
    // had been nor where the user had moved it since.
    int CursorNotRestored() const { return notRestored_; }

private:
    // Counts the last click as not restored when the cursor, read before the
    // program's next click or move, is not where that click found it and the
    // user has not moved it since.
    void JudgeLastClick(Point reading);

    struct LastClick {
        Point home;
        int userMoves = 0;
    };
    std::optional<LastClick> lastClick_;  // whether its cursor got home is judged at the next reading
    int userMoves_ = 0;
    int notRestored_ = 0;
    std::vector<Point> cursorHistory_;
    std::vector<SimClick> clicks_;
    std::function<void(const SimClick&)> onClick_;
};

}  // namespace quill::sim
