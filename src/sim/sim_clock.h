// The simulated world's virtual clock: the one place time comes from in the
// sim. The SimWorld owns it; everything in the world reads it (the tick
// count, the times of clicks, beeps and frames), and only the world's
// scheduler (SimScheduler) moves it. Tests that drive the program without its
// window may move it by hand.
//
// Time has to be honest in both directions. A wait must not cost real time,
// so the scheduler jumps the clock straight to the next thing that can
// happen. Work that takes real time on a real machine must cost virtual
// time, or a search with a one-second budget would never end (or would end
// after a handful of walks). So every pass of event processing costs a fixed
// amount of virtual time: 20 microseconds by default, which makes a
// one-second search some fifty thousand passes, and keeps tests exact and
// repeatable. In realistic mode (the quill-sim tool) the clock also counts
// the real time spent computing since the last pass or wait.
//
// Inside, time is kept in microseconds; the program sees whole milliseconds.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/types.h"

namespace quill::sim {

class SimClock {
public:
    explicit SimClock(Tick startMs = 1'000'000, std::int64_t passCostMicros = 20);

    // What the program's tick counter reads: whole milliseconds.
    Tick NowMs() const { return micros_ / 1000; }
    std::int64_t NowMicros() const { return micros_; }

    // One pass of event processing: the fixed pass cost, plus in realistic
    // mode the real time computed since the last pass or wait.
    void ChargePass();
    // Counts, in realistic mode, the real time computed since the last pass
    // or wait; does nothing otherwise. A wait calls it before it jumps.
    void ChargeComputing();
    // Moves time forward to `micros`; never backwards.
    void AdvanceToMicros(std::int64_t micros);
    void AdvanceMicros(std::int64_t micros) { AdvanceToMicros(micros_ + micros); }

    std::int64_t passCostMicros() const { return passCostMicros_; }
    void SetPassCostMicros(std::int64_t micros) { passCostMicros_ = micros; }
    bool realistic() const { return realistic_; }
    void SetRealistic(bool on);

private:
    using RealClock = std::chrono::steady_clock;

    std::int64_t micros_;
    std::int64_t passCostMicros_;
    bool realistic_ = false;
    RealClock::time_point lastMark_{};
};

}  // namespace quill::sim
