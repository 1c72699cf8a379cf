/*
 * Builds the simulated world's parts in their declared order, so each one is handed only parts
 * already built, and hooks the click record to the input once all of them exist. A browser is a
 * framed top-level window with a render child as its drawing area. The game's scale and its area
 * on the screen are read back from that child and its monitor's scale. Dragging the browser to a
 * monitor of another scale resizes its window by the ratio of the two scales.
 */
#include "sim/sim_world.h"

#include <cmath>

namespace quill::sim {

SimWorld::SimWorld(const SimWorldOptions& options)
    : clock(options.startTick, options.passCostMicros),
      windows(clock, options.screen),
      input(clock, windows),
      scheduler(clock, input),
      desktop(clock, scheduler, windows, input, record),
      shell(clock, scheduler, windows),
      files(options.programFolder) {
    input.Watch(record);
}

SimBrowser SimWorld::AddBrowser(const std::string& title, Point inner, Size innerSize, SimContent* content) {
    // The frame is added around the drawing area: inner (100, 200) at 800 x 600 gives outer {92,
    // 120, 908, 808}.
    const Rect outer{inner.x - kBrowserFrameSide, inner.y - kBrowserFrameTop,
                     inner.x + innerSize.width + kBrowserFrameSide, inner.y + innerSize.height + kBrowserFrameBottom};
    SimBrowser browser;
    browser.window = windows.AddWindow(title, "Chrome_WidgetWin_1", outer, Rgb(222, 225, 230));
    browser.child =
        windows.AddChild(browser.window, kRenderChildClass,
                         Rect{inner.x, inner.y, inner.x + innerSize.width, inner.y + innerSize.height}, content);
    return browser;
}

}  // namespace quill::sim

namespace quill::sim {

double SimWorld::GameScale(const SimBrowser& browser) const {
    return windows.DisplayScale(browser.window) * browser.pageZoom;
}

void SimWorld::DragBrowser(const SimBrowser& browser, Point inner) {
    const double before = windows.DisplayScale(browser.window);
    windows.MoveWindow(browser.window, {inner.x - kBrowserFrameSide, inner.y - kBrowserFrameTop});
    const double after = windows.DisplayScale(browser.window);
    // At the same scale the move alone is enough, and the window keeps its size.
    if (after == before) return;
    const Rect outer = windows.WindowRect(browser.window);
    const auto scaled = [ratio = after / before](std::int32_t length) {
        return static_cast<std::int32_t>(std::lround(static_cast<double>(length) * ratio));
    };
    // The frame stays as it is; the drawing area changes with the scale.
    const Rect child = windows.WindowRect(browser.child);
    // Only the drawing area scales, and the frame is added back unscaled: from scale 1 to 1.5, an
    // 800 x 600 area gives a 1216 x 988 window. An empty drawing area keeps the outer size.
    const std::int32_t width = child.Width() > 0 ? scaled(child.Width()) + 2 * kBrowserFrameSide : outer.Width();
    const std::int32_t height =
        child.Height() > 0 ? scaled(child.Height()) + kBrowserFrameTop + kBrowserFrameBottom : outer.Height();
    windows.SetWindowRect(browser.window, Rect{outer.left, outer.top, outer.left + width, outer.top + height});
}

Rect SimWorld::GameArea(const SimBrowser& browser) const {
    const Rect inner = windows.WindowRect(browser.child);
    // No drawing area means no game, so the result is an empty rectangle.
    if (inner.Width() <= 0 || inner.Height() <= 0) return Rect{};
    const double scale = GameScale(browser);
    const auto extent = [scale](std::int32_t length) {
        return static_cast<std::int32_t>(std::lround(static_cast<double>(length) * scale));
    };
    return Rect{inner.left, inner.top, inner.left + extent(kGameWidth), inner.top + extent(kGameHeight)};
}

}  // namespace quill::sim
