#include "sim/sim_world.h"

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
