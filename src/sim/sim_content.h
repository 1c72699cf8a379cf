// What a simulated child window shows and does: the game stand-in is plugged
// into the browser's render child through this.
#pragma once

#include "platform/types.h"

namespace quill::sim {

class SimContent {
public:
    virtual ~SimContent() = default;
    // Paints the child's area of the screen. `area` is the child's whole
    // rectangle in screen coordinates and may reach past the screen's edges:
    // paint only the pixels for which screen.Inside(x, y) holds.
    virtual void Paint(Bitmap& screen, Rect area) = 0;
    // Called where Paint would be, before it: catches the content up as
    // Paint would, and answers whether Paint would now paint into `area`
    // just what it painted there last. The screen is composed anew only when
    // something on it would change; a content that cannot tell is painted
    // every time.
    virtual bool PaintsAsBefore(Rect area) {
        (void)area;
        return false;
    }
    // A left click at `local`, relative to the child's top-left corner.
    virtual void Click(Point local) = 0;
};

}  // namespace quill::sim
