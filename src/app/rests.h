// Snoozy rests: while playing, stop clicking at random times for a random
// while, showing the time left, then carry on by itself.
#pragma once

#include <functional>
#include <utility>

#include "app/play_log.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/status_line.h"
#include "platform/types.h"
#include "settings/settings.h"

namespace quill {

class Rests {
public:
    // `setColors` paints Quill's window for a rest and after it.
    Rests(Desktop& desktop, Random& random, const Settings& settings, StatusLine& status, PlayLog& log,
          std::function<void(Color)> setColors)
        : desktop_(desktop),
          random_(random),
          settings_(settings),
          status_(status),
          log_(log),
          setColors_(std::move(setColors)) {}

    // On each main tick while playing: whether the tick goes on to play.
    // Draws when the next rest begins; at that time begins it, showing the
    // time left on the status line, and ends it when it is over.
    bool Check();
    // Play started again: no rest drawn or running.
    void Forget() {
        startTick_ = 0;
        endTick_ = 0;
    }
    // When the next rest begins (0: not drawn yet) and the running one ends (0: none).
    Tick startTick() const { return startTick_; }
    Tick endTick() const { return endTick_; }

private:
    Desktop& desktop_;
    Random& random_;
    const Settings& settings_;
    StatusLine& status_;
    PlayLog& log_;
    std::function<void(Color)> setColors_;
    Tick startTick_ = 0;
    Tick endTick_ = 0;
};

}  // namespace quill
