// The simulated world's scheduler: the one place that moves the virtual
// clock forward, to the next thing that falls due. Those are the world's own
// events (the user choosing a menu at a set time, a fault beginning or
// ending), the desktop's queued input, and the program's timers and commands,
// whose times the program's window (SimShell) hands over when it waits.
//
// The program's thread meets the clock in three ways: each pass of event
// processing costs its fixed time (Pass), a wait for events jumps to the next
// due thing (WaitUntil), and a pause for input to be handled (Sleep) lets
// only the input through, as a sleeping thread sees nothing else. SimClock
// says what a pass costs and how realistic mode counts real computing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/types.h"
#include "sim/sim_clock.h"
#include "sim/sim_input.h"

namespace quill::sim {

class SimScheduler {
public:
    SimScheduler(SimClock& clock, SimInput& input) : clock_(clock), input_(input) {}

    // Runs `action` in the first pass of event processing at or after `when`,
    // as something happening in the world.
    void At(Tick when, std::function<void()> action);

    // The world's share of one pass of event processing: the pass's cost on
    // the clock, then the input that is due, then the world's events that are due.
    void Pass();
    // Jumps the clock to `untilMicros`, or to the next world event or queued
    // input due before it; not at all when one is due already.
    void WaitUntil(std::int64_t untilMicros);
    // Lets `micros` pass while the queued input is handled, each piece at its
    // own time; the world's events wait for the next pass.
    void Sleep(std::int64_t micros);

private:
    struct WorldEvent {
        std::int64_t dueMicros = 0;
        std::function<void()> action;
    };

    SimClock& clock_;
    SimInput& input_;
    std::vector<WorldEvent> events_;  // in order of posting
};

}  // namespace quill::sim
