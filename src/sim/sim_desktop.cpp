#include "sim/sim_desktop.h"

#include <chrono>

namespace quill::sim {

SimDesktop::SimDesktop(const SimClock& clock, SimScheduler& scheduler, SimWindows& windows, SimInput& input,
                       SimClickRecord& record)
    : clock_(clock),
      scheduler_(scheduler),
      windows_(windows),
      input_(input),
      record_(record),
      protocolInput_(scheduler, input, record) {}

LocalTime SimDesktop::LocalTimeNow() {
    using namespace std::chrono;
    constexpr sys_days kTickZero = year{2024} / June / 1;
    const sys_seconds now = kTickZero + hours{8} + seconds{clock_.NowMs() / 1000};
    const sys_days day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    return LocalTime{static_cast<std::int32_t>(date.year()),
                     static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
                     static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
                     static_cast<std::int32_t>(time.hours().count()),
                     static_cast<std::int32_t>(time.minutes().count()),
                     static_cast<std::int32_t>(time.seconds().count())};
}

Point SimDesktop::MoveCursor(Point p) {
    // The record judges the last click by where the cursor reads as the move
    // begins. Reading it here first changes nothing for the protocol: its own
    // reading finds the same point with no echo left to mend.
    record_.ProgramMoved(p, clicks_.CursorPos());
    return clicks_.MoveCursor(p);
}

Bitmap SimDesktop::CaptureWholeScreen() {
    // Like a compositor flush: the copy waits for the frame that shows every
    // change made so far (a copy that fails has nothing to wait for).
    if (!windows_.CaptureFails()) scheduler_.Sleep(windows_.AllChangesShownMicros() - clock_.NowMicros());
    return windows_.CaptureWholeScreen();
}

void SimDesktop::ProtocolInput::SendClick(Point target, Point home) {
    record_.ProgramClicked(target, home);
    input_.QueueClick(target, home);
}

void SimDesktop::ProtocolInput::Settle(int ms) {
    scheduler_.Sleep(input_.Model().settlesTakeTime ? std::int64_t{ms} * 1000 : 0);
}

}  // namespace quill::sim
