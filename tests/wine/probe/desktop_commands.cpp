// The commands about the desktop as every program on it sees it: the
// screen's size, the window under a point, and the cursor.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "probe.h"
#include "quill_window.h"

namespace probe {
namespace {

int ScreenSize(int, char**) {
    Print(std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " " + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    return 0;
}

// window-at X Y: the window's handle, its class, and whether its top-level
// window is Quill's.
int WindowAt(int, char** argv) {
    const POINT p{std::atoi(argv[2]), std::atoi(argv[3])};
    const HWND window = WindowFromPoint(p);
    if (window == nullptr) Fail("no window there");
    const HWND root = GetAncestor(window, GA_ROOT);
    Print(std::to_string(reinterpret_cast<std::uintptr_t>(window)) + " " + ClassOf(window) + " " +
          (root == FindQuill() ? "quill" : "other"));
    return 0;
}

int Cursor(int, char**) {
    POINT p{};
    if (!GetCursorPos(&p)) Fail("cannot read the cursor");
    Print(std::to_string(p.x) + " " + std::to_string(p.y));
    return 0;
}

// Follows the cursor as every program on the desktop reads it, to see how
// and when a click's moves take effect, and whether anything moves it later.
int WatchCursor(int argc, char** argv) {
    const double seconds = std::atof(argv[2]);
    const DWORD every = argc > 3 ? static_cast<DWORD>(std::strtoul(argv[3], nullptr, 10)) : 1;
    if (seconds <= 0 || every == 0) FailUsage();
    const ULONGLONG start = GetTickCount64();
    const ULONGLONG end = start + static_cast<ULONGLONG>(seconds * 1000.0);
    std::optional<POINT> last;
    Print("# start " + std::to_string(start));
    while (GetTickCount64() < end) {
        POINT p{};
        if (GetCursorPos(&p) && (!last || p.x != last->x || p.y != last->y)) {
            Print(std::to_string(GetTickCount64() - start) + "\t" + std::to_string(p.x) + " " + std::to_string(p.y));
            last = p;
        }
        Sleep(every);
    }
    return 0;
}

constexpr Command kCommands[] = {
    {"screen-size", 0, ScreenSize},
    {"window-at", 2, WindowAt},
    {"cursor", 0, Cursor},
    {"watch-cursor", 1, WatchCursor},
};

}  // namespace

std::span<const Command> DesktopCommands() { return kCommands; }

}  // namespace probe
