/*
 * World events are kept in a vector in posting order, with their millisecond times turned into
 * microseconds; input timing comes from SimInput. Pass charges the clock, delivers due input and
 * then runs due world events. WaitUntil and Sleep only move the clock, and Sleep delivers input
 * along the way.
 */
#include "sim/sim_scheduler.h"

#include <algorithm>
#include <utility>

namespace quill::sim {

void SimScheduler::At(Tick when, std::function<void()> action) {
    // A Tick is in milliseconds, so it is multiplied by 1000.
    events_.push_back(WorldEvent{when * 1000, std::move(action)});
}

void SimScheduler::Pass() {
    clock_.ChargePass();
    input_.DeliverDue();
    // Events an event posts wait for the next pass, even when already due.
    const std::int64_t now = clock_.NowMicros();
    // All due events are moved out before any runs, so an event that an action posts cannot run in
    // this same pass.
    std::vector<WorldEvent> due;
    for (auto it = events_.begin(); it != events_.end();) {
        if (it->dueMicros <= now) {
            due.push_back(std::move(*it));
            it = events_.erase(it);
        } else {
            ++it;
        }
    }
    for (WorldEvent& e : due) e.action();
}

void SimScheduler::WaitUntil(std::int64_t untilMicros) {
    clock_.ChargeComputing();
    std::int64_t until = untilMicros;
    for (const WorldEvent& e : events_) until = std::min(until, e.dueMicros);
    // std::max keeps overdue input from pulling the clock backwards; it pins `until` at now, so
    // the clock does not move.
    if (const auto input = input_.NextDueMicros()) until = std::min(until, std::max(*input, clock_.NowMicros()));
    clock_.AdvanceToMicros(until);
}

void SimScheduler::Sleep(std::int64_t micros) {
    if (micros <= 0) {
        input_.DeliverDue();
        return;
    }
    const std::int64_t end = clock_.NowMicros() + micros;
    // The clock steps to each input due time up to `end` and delivers there; world events are left
    // for the next Pass.
    for (auto next = input_.NextDueMicros(); next && *next <= end; next = input_.NextDueMicros()) {
        clock_.AdvanceToMicros(*next);
        input_.DeliverDue();
    }
    clock_.AdvanceToMicros(end);
}

}  // namespace quill::sim
