// The running program as the parts of a step of play see it: the run state
// and the waits that keep the window alive.
#pragma once

#include <cstdint>

namespace quill {

class Control {
public:
    virtual ~Control() = default;
    // True while play is started (the Start menu shows the play clock).
    virtual bool IsRunning() const = 0;
    // Waits about `ms` milliseconds, processing events on every pass and
    // returning early once play is paused. Always makes at least one pass.
    virtual void Wait(std::int64_t ms) = 0;
    // Lets pending window events run once.
    virtual void DoEvents() = 0;
};

}  // namespace quill
