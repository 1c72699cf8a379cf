// The whole simulated world in one bundle, wired together: the virtual clock
// and the scheduler that alone moves it; the desktop's windows, its input
// and the record of the program's clicks, with the desktop the program sees
// over them; the program's own window; and the files beside it.
#pragma once

#include <string>

#include "screen/game_window.h"
#include "sim/sim_click_record.h"
#include "sim/sim_clock.h"
#include "sim/sim_desktop.h"
#include "sim/sim_files.h"
#include "sim/sim_input.h"
#include "sim/sim_scheduler.h"
#include "sim/sim_shell.h"
#include "sim/sim_windows.h"

namespace quill::sim {

inline constexpr const char* kChromeTitle = kGameTitles[0].data();
inline constexpr const char* kRenderChildClass = quill::kRenderChildClass.data();
// The browser's frame around its drawing area: borders, and tabs with the address bar on top.
inline constexpr std::int32_t kBrowserFrameSide = 8;
inline constexpr std::int32_t kBrowserFrameTop = 80;
inline constexpr std::int32_t kBrowserFrameBottom = 8;
// A drawing area just the size the game is laid out for.
inline constexpr Size kGameSizedArea{kChildWidth, kChildHeight};
// The size a browser's drawing area opens at where the user left it: not the
// game's, so that the program has to size it as it would on a real desktop.
inline constexpr Size kBrowserStartSize{900, 640};

struct SimWorldOptions {
    Size screen{1280, 1024};
    Tick startTick = 1'000'000;  // the tick count when the world begins
    std::int64_t passCostMicros = 20;
    std::string programFolder = "C:\\Quill\\";
};

struct SimBrowser {
    WindowId window = 0;
    WindowId child = 0;  // the render child, where the game is drawn
    // The page's zoom (Ctrl+plus, Ctrl+minus): 1 is 100 %. The page is drawn
    // at the display scale of the browser's monitor times this.
    double pageZoom = 1.0;
};

class SimWorld {
public:
    explicit SimWorld(const SimWorldOptions& options = {});
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    // A browser window with this title whose drawing area (a render child)
    // has its top-left corner at `inner` and the given size; `content` paints
    // it and takes its clicks (null: a plain white area).
    SimBrowser AddBrowser(const std::string& title, Point inner, Size innerSize = kGameSizedArea,
                          SimContent* content = nullptr);
    // Device pixels a page pixel, as the browser draws the page now: the
    // display scale of its monitor times the page's zoom.
    double GameScale(const SimBrowser& browser) const;
    // The game's area on the screen as the browser draws it now: from the
    // drawing area's corner, the game's size at GameScale, each side rounded
    // to the nearest pixel. Empty while the drawing area is gone.
    Rect GameArea(const SimBrowser& browser) const;
    // The user drags the browser so its drawing area's corner is at `inner`.
    // On a monitor of another display scale the browser keeps its size in
    // its own units, as a browser that follows the display's scale does:
    // its window grows or shrinks by the ratio of the two scales.
    void DragBrowser(const SimBrowser& browser, Point inner);

    SimClock clock;
    SimWindows windows;
    SimInput input;
    SimClickRecord record;  // watches the input
    SimScheduler scheduler;
    SimDesktop desktop;  // the Desktop port over the windows, the input and the record
    SimShell shell;
    SimFiles files;  // the program's folder and the files in it
};

}  // namespace quill::sim
