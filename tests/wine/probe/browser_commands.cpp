// The commands about the game's browser window: the drawing area (the render
// child) of a window found by its title, its place in the z-order, and a
// browser frame of the probe's own. These windows belong to the stand-in or
// to the probe, never to Quill.
#include <cstdlib>
#include <optional>
#include <string>

#include "probe.h"
#include "win32/unicode.h"

namespace probe {
namespace {

using quill::win32::Widen;

// The class of the child window a browser of Chrome's family draws the page in.
constexpr const wchar_t* kRenderChildClass = L"Chrome_RenderWidgetHostHWND";

// A stand-in for the browser's frame with nothing in it: enough for Quill to
// find, size and measure the game window, not to play. Its title is its
// own, not read from the program's table of titles.
LRESULT CALLBACK FakeBrowserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        const HWND child = FindWindowExW(window, nullptr, kRenderChildClass, nullptr);
        if (child != nullptr) MoveWindow(child, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// fake-browser W H SECONDS
int FakeBrowser(int, char** argv) {
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int seconds = std::atoi(argv[4]);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW frame{};
    frame.lpfnWndProc = FakeBrowserProc;
    frame.hInstance = instance;
    frame.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    frame.lpszClassName = L"QuillProbeBrowser";
    RegisterClassW(&frame);
    WNDCLASSW render{};
    render.lpfnWndProc = DefWindowProcW;
    render.hInstance = instance;
    render.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    render.lpszClassName = kRenderChildClass;
    RegisterClassW(&render);

    RECT outer{0, 0, width, height};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND window =
        CreateWindowW(L"QuillProbeBrowser", L"undefined - Google Chrome", WS_OVERLAPPEDWINDOW, 10, 10,
                      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    const HWND child = CreateWindowW(kRenderChildClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, window,
                                     nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    MSG msg{};
    while (GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    RECT r{};
    GetWindowRect(child, &r);
    Print(std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top));
    DestroyWindow(window);
    return 0;
}

// The browser's drawing area inside the top-level window titled `title` (UTF-8).
HWND FindRenderChild(const std::string& title) {
    const HWND frame = FindWindowW(nullptr, Widen(title).c_str());
    if (frame == nullptr) return nullptr;
    return FindWindowExW(frame, nullptr, kRenderChildClass, nullptr);
}

struct ChildSize {
    int windowWidth, windowHeight, clientWidth, clientHeight;
};

std::optional<ChildSize> RenderChildSize(const std::string& title) {
    const HWND child = FindRenderChild(title);
    RECT outer{};
    RECT inner{};
    if (child == nullptr || !GetWindowRect(child, &outer) || !GetClientRect(child, &inner)) return std::nullopt;
    return ChildSize{outer.right - outer.left, outer.bottom - outer.top, inner.right, inner.bottom};
}

void PrintChildSize(const ChildSize& size) {
    Print("window " + std::to_string(size.windowWidth) + " " + std::to_string(size.windowHeight));
    Print("client " + std::to_string(size.clientWidth) + " " + std::to_string(size.clientHeight));
}

int ChildSizeOf(int, char** argv) {
    const std::optional<ChildSize> size = RenderChildSize(argv[2]);
    if (!size) Fail("no render child in a window titled '" + std::string(argv[2]) + "'");
    PrintChildSize(*size);
    return 0;
}

// wait-child-size TITLE W H [MS]
int WaitChildSize(int argc, char** argv) {
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    std::optional<ChildSize> size;
    const bool sized = WaitFor(WaitArg(argc, argv, 5), [&] {
        size = RenderChildSize(argv[2]);
        return size && size->windowWidth == width && size->windowHeight == height && size->clientWidth == width &&
               size->clientHeight == height;
    });
    if (size) PrintChildSize(*size);
    if (!sized) Fail(size ? "the render child has another size" : "no render child found");
    return 0;
}

int ChildRect(int, char** argv) {
    const HWND child = FindRenderChild(argv[2]);
    RECT r{};
    if (child == nullptr || !GetWindowRect(child, &r))
        Fail("no render child in a window titled '" + std::string(argv[2]) + "'");
    PrintRect(r);
    return 0;
}

int WindowsInFront(int, char** argv) {
    HWND window = FindWindowW(nullptr, Widen(argv[2]).c_str());
    if (window == nullptr) Fail("no window titled '" + std::string(argv[2]) + "'");
    int count = 0;
    while ((window = GetWindow(window, GW_HWNDPREV)) != nullptr) ++count;
    Print(std::to_string(count));
    return 0;
}

constexpr Command kCommands[] = {
    {"fake-browser", 3, FakeBrowser}, {"child-size", 1, ChildSizeOf},          {"wait-child-size", 3, WaitChildSize},
    {"child-rect", 1, ChildRect},     {"windows-in-front", 1, WindowsInFront},
};

}  // namespace

std::span<const Command> BrowserCommands() { return kCommands; }

}  // namespace probe
