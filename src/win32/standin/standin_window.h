// The stand-in's windows: a browser-like top-level window with the game's
// title, and inside it a render child of the browser's class that shows the
// game and takes its clicks. Like a browser on a display set above 100 %, the
// child shows the game's page pixels enlarged to its device pixels and takes
// clicks in device pixels; the game hears them in its own pixels. Like a
// browser on a monitor with a colour profile, it draws the page's colours
// converted for the profile (standin/browser_colours.h).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "click_log_file.h"
#include "platform/desktop.h"
#include "platform/types.h"
#include "standin/browser_colours.h"
#include "standin/command_line.h"
#include "standin/game_model.h"
#include "standin/scaled_frame.h"

namespace quill::standin_win32 {

// How the child shows the game's page pixels: at a scale of its own, or none
// to take the one its DPI gives.
struct PageScaling {
    std::optional<double> scale;
    standin::Smoothing smoothing = standin::Smoothing::kBilinear;
    // The page zoomed this long after the start, the window's size kept.
    std::optional<standin::StandinArgs::ZoomAt> zoomAt;
};

class StandinWindow {
public:
    // `log` may have no file open; it must outlive the window.
    StandinWindow(HINSTANCE instance, standin::GameModel& model, ClickLogFile& log, PageScaling scaling);
    StandinWindow(const StandinWindow&) = delete;
    StandinWindow& operator=(const StandinWindow&) = delete;

    // Creates both windows, the frame's top-left corner at (left, top), and
    // shows them; false when Windows refused.
    bool Create(const std::string& title, int left, int top, int showCommand);

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static bool RegisterClasses(HINSTANCE instance);

    LRESULT OnFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnChildMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Child_Paint(HWND window);
    void Child_LButtonDown(HWND window, LPARAM lParam);
    void Child_Timer(HWND window);
    // Lets the game's time catch up with the real clock.
    void CatchUp();
    // Device pixels a page pixel, now: the DPI may change while it runs.
    double Scale(HWND window) const;
    // Reads the colour profile of the child's monitor again when it may
    // have changed; true when it did.
    bool FollowMonitorColours(HWND window);

    HINSTANCE instance_;
    standin::GameModel& model_;
    ClickLogFile& log_;
    PageScaling scaling_;
    HWND frame_ = nullptr;
    HWND child_ = nullptr;
    ULONGLONG lastTick_ = 0;
    ULONGLONG startTick_ = 0;
    double zoom_ = 1.0;  // the page's zoom, on top of the scale
    Bitmap page_;        // the page pixels under the child
    // The monitor's colours as last read, what the browser makes of them,
    // and when they were read (0: to be read at the next paint).
    MonitorColours monitor_;
    standin::BrowserColours colours_;
    ULONGLONG coloursReadAt_ = 0;
};

}  // namespace quill::standin_win32
