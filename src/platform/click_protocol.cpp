#include "platform/click_protocol.h"

#include <optional>

namespace quill {

Point ClickProtocol::CursorPos() {
    Point now = input_.ReadCursor();
    // Under Wine the echo of a click's move comes from the program that owns
    // the window under the target, whenever it next handles its input:
    // measured up to 195 ms after the click, after later clicks too.
    while (const std::optional<Point> home = echoes_.Answer(now)) {
        input_.SendMove(*home);
        input_.Settle(kSettleMs);
        now = input_.ReadCursor();
    }
    return now;
}

void ClickProtocol::Click(Point target) {
    const Point home = CursorPos();
    input_.SendClick(target, home);
    const Point landed = input_.Clamp(target);
    echoes_.Clicked(landed, home);
    // The cursor never left: there is no move to echo and nothing to wait for.
    if (landed == home) return;
    input_.Settle(kSettleMs);
    CursorPos();
}

Point ClickProtocol::MoveCursor(Point p) {
    const Point wanted = input_.Clamp(p);
    const Point before = CursorPos();
    echoes_.Moved(wanted);
    input_.SendMove(wanted);
    Point now = before;
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
        input_.Settle(kSettleMs);
        now = input_.ReadCursor();
        // There, or moved on by the user: either way the move has been handled.
        if (now == wanted || !(now == before)) return now;
        input_.SendMove(wanted);
    }
    return now;
}

}  // namespace quill
