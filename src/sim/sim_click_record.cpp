/*
 * Writes down the program's clicks and moves as the simulated desktop sends them, and judges each
 * click's cursor return at the next reading.
 */
#include "sim/sim_click_record.h"

namespace quill::sim {

void SimClickRecord::ProgramClicked(Point target, Point home) {
    JudgeLastClick(home);
    cursorHistory_.push_back(target);
    cursorHistory_.push_back(home);
    lastClick_ = LastClick{home, userMoves_};
}

void SimClickRecord::ProgramMoved(Point to, Point reading) {
    JudgeLastClick(reading);
    // A move settles the judged click, so later readings cannot count against it.
    lastClick_.reset();
    cursorHistory_.push_back(to);
}

void SimClickRecord::ClickHandled(const SimClick& click) {
    clicks_.push_back(click);
    if (onClick_) onClick_(click);
}

void SimClickRecord::JudgeLastClick(Point reading) {
    if (lastClick_ && !(reading == lastClick_->home) && userMoves_ == lastClick_->userMoves) ++notRestored_;
}

}  // namespace quill::sim
