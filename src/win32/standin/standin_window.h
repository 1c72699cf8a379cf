// The stand-in's windows: a browser-like top-level window with the game's
// title, and inside it a render child of the browser's class that shows the
// game and takes its clicks.
#pragma once

#include <windows.h>

#include <string>

#include "click_log_file.h"
#include "platform/types.h"
#include "standin/game_model.h"

namespace quill::standin_win32 {

class StandinWindow {
public:
    // `log` may have no file open; it must outlive the window.
    StandinWindow(HINSTANCE instance, standin::GameModel& model, ClickLogFile& log);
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

    HINSTANCE instance_;
    standin::GameModel& model_;
    ClickLogFile& log_;
    HWND frame_ = nullptr;
    HWND child_ = nullptr;
    ULONGLONG lastTick_ = 0;
    Bitmap picture_;  // the child's picture, as large as the child
};

}  // namespace quill::standin_win32
