/*
 * Keeps virtual time in microseconds; a pass costs a fixed amount plus, in realistic mode, the
 * real time measured since the last mark.
 */
#include "sim/sim_clock.h"

namespace quill::sim {

SimClock::SimClock(Tick startMs, std::int64_t passCostMicros)
    : micros_(startMs * 1000), passCostMicros_(passCostMicros) {}

void SimClock::ChargePass() {
    ChargeComputing();
    micros_ += passCostMicros_;
}

void SimClock::ChargeComputing() {
    if (!realistic_) return;
    const RealClock::time_point now = RealClock::now();
    micros_ += std::chrono::duration_cast<std::chrono::microseconds>(now - lastMark_).count();
    lastMark_ = now;
}

void SimClock::AdvanceToMicros(std::int64_t micros) {
    if (micros > micros_) micros_ = micros;
}

void SimClock::SetRealistic(bool on) {
    realistic_ = on;
    // Starts the mark afresh, so the first charge counts real time only from here.
    lastMark_ = RealClock::now();
}

}  // namespace quill::sim
