// The late echoes of the program's own clicks, and what to do about them.
// Under Wine the window under a click's target echoes the move there back
// whenever its program next handles input: that can be after the move home,
// and after later clicks. A reading of the cursor that is exactly one of the
// recent clicks' targets is such an echo, and the cursor goes home again; a
// reading anywhere else but home means the user has taken the mouse, and
// nothing is undone until the next click. On Windows there are no echoes and
// this finds nothing to do. The click protocol (click_protocol.h) keeps one
// for whichever desktop it clicks on.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "platform/types.h"

namespace quill {

class ClickEchoes {
public:
    // Echoes come at most this long after a click: clicks further back are forgotten.
    static constexpr std::size_t kRemembered = 8;
    // Moves home sent for one click's echoes before the cursor is left where it reads.
    static constexpr int kHomesPerClick = 3;

    // A click at `target` that put the cursor back at `home`.
    void Clicked(Point target, Point home) {
        if (!(home_ == home)) Forget();
        home_ = home;
        if (target == home) return;
        recent_[next_] = Target{target, kHomesPerClick};
        next_ = (next_ + 1) % kRemembered;
    }
    // The program moved the cursor: echoes of earlier clicks now belong there.
    void Moved(Point home) { home_ = home; }

    // Where to send the cursor after reading it at `reading`: home, when the
    // reading is a late echo; nothing otherwise.
    std::optional<Point> Answer(Point reading) {
        if (reading == home_) return std::nullopt;
        for (Target& t : recent_) {
            if (t.homesLeft > 0 && t.at == reading) {
                --t.homesLeft;
                return home_;
            }
        }
        const bool spent = std::any_of(recent_.begin(), recent_.end(),
                                       [reading](const Target& t) { return t.homesLeft == 0 && t.at == reading; });
        if (!spent) Forget();  // the user's own move
        return std::nullopt;
    }

private:
    struct Target {
        Point at{-1, -1};
        int homesLeft = 0;
    };

    void Forget() { recent_.fill(Target{}); }

    std::array<Target, kRemembered> recent_{};
    std::size_t next_ = 0;
    Point home_{-1, -1};
};

}  // namespace quill
