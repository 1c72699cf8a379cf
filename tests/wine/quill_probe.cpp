// quill-probe: reads and drives Quill's window from another process, for the
// tests that run the Windows programs under Wine. One command per run; the
// answer goes to standard output in UTF-8, one value per line. Exit code 0
// on success, 1 when the window (or what was asked of it) is not there or a
// wait timed out, 2 for a wrong command line.
//
// How it reads the window (the numbers are in src/win32/control_ids.h):
// labels and menu captions by WM_GETTEXT of their controls (each menu caption
// has a hidden mirror control, since menus of another process cannot be read
// under Wine), menu states by a registered message, the slider by SBM_GETPOS;
// it drives the window by posting WM_COMMAND, WM_HSCROLL and WM_SYSCOMMAND.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/control_ids.h"
#include "win32/unicode.h"

namespace {

using quill::Menu;
using quill::win32::Narrow;
using quill::win32::Widen;
namespace ids = quill::win32;

// Ten seconds, used by each WaitArg call whose MS argument is left out.
constexpr DWORD kDefaultWaitMs = 10000;

// Printed on standard error, with exit code 2, whenever the command is unknown or has too few
// arguments.
const char* const kUsage =
    "usage: quill-probe COMMAND [ARGS]\n"
    "  find                      handle of Quill's main window\n"
    "  wait-window [MS]          wait until the window exists\n"
    "  wait-gone [MS]            wait until the window is gone\n"
    "  label info|option|talk    text of lblInfo, lblOption or lblTalk\n"
    "  wait-label LABEL TEXT [MS]  wait until the label reads TEXT\n"
    "  caption MENU              caption of a menu item (e.g. caption start)\n"
    "  wait-caption MENU TEXT [MS] wait until the caption reads TEXT\n"
    "  menu-state MENU           'enabled|disabled visible|hidden'\n"
    "  command MENU              choose a menu command: start think length speed\n"
    "                            frequency duration save picture about quit\n"
    "  keymenu LETTER            open the menu bar as Alt+LETTER does\n"
    "  slider                    value of scrBar\n"
    "  scroll ACTION [POS]       move scrBar: lineleft lineright pageleft pageright\n"
    "                            left right thumb (thumb needs POS)\n"
    "  client-rect               width and height of the inner area\n"
    "  control-rect CONTROL      left top right bottom of info, option, talk or slider\n"
    "  alignment CONTROL         left, center or right: how the label aligns its text\n"
    "  window-rect               left top right bottom of the outer window\n"
    "  screen-size               width and height of the primary screen\n"
    "  window-at X Y             the window under a screen point: handle, class,\n"
    "                            and quill / other for its top-level window\n"
    "  msgbox [MS]               wait for a message box of Quill: title, then its texts\n"
    "  dismiss [MS]              wait for a message box of Quill and press OK\n"
    "  close                     close the window as its close button does\n"
    "  fake-browser W H SECONDS  show an empty browser window titled 'undefined - Google\n"
    "                            Chrome' whose render child fills its W x H inner area\n"
    "                            and follows its size; print the child's size at the end\n"
    "  child-size TITLE          sizes of the render child (class Chrome_RenderWidgetHostHWND)\n"
    "                            of the top-level window titled TITLE: 'window W H', 'client W H'\n"
    "  wait-child-size TITLE W H [MS]  wait until both sizes of that child are W x H\n"
    "  child-rect TITLE          left top right bottom of that child on the screen\n"
    "  windows-in-front TITLE    how many top-level windows lie in front of the one titled\n"
    "                            TITLE in the z-order\n"
    "  watch-label LABEL SECONDS [MS]  sample the label every MS (default 1000) for SECONDS;\n"
    "                            print 'T<TAB>TEXT' (T in seconds) whenever the text changes,\n"
    "                            '<no answer>' when the window does not answer in time;\n"
    "                            exit code 1 after 'T<TAB><gone>' when the window closes\n"
    "  cursor                    where the cursor is: X Y\n"
    "  watch-cursor SECONDS [MS]  sample the cursor every MS (default 1) for SECONDS; print\n"
    "                            '# start TICK' (GetTickCount64), then 'T<TAB>X Y' (T in\n"
    "                            milliseconds since TICK) whenever it moves\n";

// Pairs a command-line name with a menu item; ParseMenu scans these entries in order.
struct MenuName {
    const char* name;
    Menu item;
};
constexpr std::array<MenuName, quill::kMenuCount> kMenuNames = {{
    {"options", Menu::Options},
    {"game", Menu::Game},
    {"think", Menu::Think},
    {"length", Menu::Length},
    {"speed", Menu::Speed},
    {"snoozy", Menu::Snoozy},
    {"frequency", Menu::Frequency},
    {"duration", Menu::Duration},
    {"picture", Menu::Picture},
    {"about", Menu::About},
    {"quit", Menu::Quit},
    {"start", Menu::Start},
    {"save", Menu::Save},
}};

// Writes the bytes and a bare newline, then flushes so a script reading a pipe sees each line at
// once, even during a watch.
void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Never returns. The message goes to standard error with a fixed prefix, and the process exits
// with code 1 by default, or 2 for usage errors.
[[noreturn]] void Fail(const std::string& why, int code = 1) {
    std::fprintf(stderr, "quill-probe: %s\n", why.c_str());
    std::exit(code);
}

// nullptr when no top-level window has both Quill's class and the exact title Quill.
HWND FindQuill() { return FindWindowW(ids::kMainWindowClass, L"Quill"); }

// Exits with code 1 when the window is missing, so callers use the handle without checking it.
HWND RequireQuill() {
    const HWND window = FindQuill();
    if (window == nullptr) Fail("Quill's window is not there");
    return window;
}

// WM_GETTEXT across processes, with a timeout so a hung window cannot hang the probe.
std::optional<std::string> ControlText(HWND control) {
    DWORD_PTR length = 0;
    // SMTO_ABORTIFHUNG with a 2000 ms limit: a hung or slow window yields nullopt instead of
    // blocking the probe.
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return std::nullopt;
    // The text may change between the two messages: leave room for a longer one.
    std::wstring text(std::max<DWORD_PTR>(length + 1, 512), L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             2000, &copied))
        return std::nullopt;
    // copied counts the characters stored, without the terminator, so the resize keeps exactly the
    // text. Five characters leave a string of five.
    text.resize(copied);
    return Narrow(text);
}

std::string ClassOf(HWND window) {
    // The zeroed buffer makes a failed call give an empty name; names longer than 255 characters
    // are cut.
    wchar_t name[256]{};
    GetClassNameW(window, name, 256);
    return Narrow(name);
}

// nullopt when no entry matches. The match is exact and case-sensitive.
std::optional<Menu> ParseMenu(std::string_view name) {
    for (const MenuName& entry : kMenuNames) {
        if (name == entry.name) return entry.item;
    }
    return std::nullopt;
}

Menu RequireMenu(std::string_view name) {
    const std::optional<Menu> item = ParseMenu(name);
    // Exit code 2, since the name came from the command line.
    if (!item) Fail("no menu item called '" + std::string(name) + "'", 2);
    return *item;
}

// The control ID of a label or of the slider.
int ControlId(std::string_view name) {
    if (name == "slider") return ids::kIdSlider;
    if (name == "info") return ids::kIdInfo;
    if (name == "option") return ids::kIdOption;
    if (name == "talk") return ids::kIdTalk;
    // Fail never returns, so no ID follows an unknown name.
    Fail("no label called '" + std::string(name) + "'", 2);
}

// The window is looked up anew on each call, so a wait loop keeps working if the window appears or
// is recreated while it polls.
std::optional<std::string> TextOfId(int id) {
    const HWND window = FindQuill();
    if (window == nullptr) return std::nullopt;
    const HWND control = GetDlgItem(window, id);
    if (control == nullptr) return std::nullopt;
    return ControlText(control);
}

DWORD WaitArg(int argc, char** argv, int index) {
    // strtoul reads a decimal number. Text that is not a number gives 0, which makes a wait check
    // only once.
    return argc > index ? static_cast<DWORD>(std::strtoul(argv[index], nullptr, 10)) : kDefaultWaitMs;
}

// Polls `ready` every 50 ms until it answers true or the time is up.
template <typename Ready>
bool WaitFor(DWORD ms, Ready ready) {
    // The deadline is fixed on entry. For example, with 120 ms the predicate runs at about 0, 50,
    // 100 and 150 ms, and the wait fails after the last of these.
    const ULONGLONG deadline = GetTickCount64() + ms;
    for (;;) {
        // The predicate is tried before the clock is read, so even a zero wait checks once, and a
        // condition that becomes true just at the deadline still counts.
        if (ready()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(50);
    }
}

// The visible message box (dialog class #32770) that Quill's window owns.
HWND FindMessageBox() {
    // Search carries the owner in and the result out through EnumWindows' LPARAM, because the
    // callback is a lambda without captures.
    struct Search {
        HWND owner;
        HWND found;
    } search{FindQuill(), nullptr};
    // Without Quill's window there is no owner to match, and comparing GW_OWNER against nullptr
    // would instead match unowned dialogs.
    if (search.owner == nullptr) return nullptr;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            // Hidden dialogs with the same owner are passed over, so only a box on screen counts.
            if (ClassOf(window) == "#32770" && GetWindow(window, GW_OWNER) == s->owner && IsWindowVisible(window)) {
                s->found = window;
                // Returning FALSE stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitMessageBox(DWORD ms) {
    HWND box = nullptr;
    // The assignment in the predicate keeps the handle from the successful poll, so that is the
    // handle returned.
    if (!WaitFor(ms, [&] { return (box = FindMessageBox()) != nullptr; })) Fail("no message box of Quill appeared");
    return box;
}

std::vector<std::string> StaticTexts(HWND dialog) {
    std::vector<std::string> texts;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            // Buttons have other classes and are skipped.
            if (ClassOf(child) == "Static") {
                const std::optional<std::string> text = ControlText(child);
                // Static children whose text is empty, or that do not answer within the timeout,
                // are left out.
                if (text && !text->empty()) reinterpret_cast<std::vector<std::string>*>(data)->push_back(*text);
            }
            // Returning TRUE visits every child, so the texts keep EnumChildWindows' order.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

int ScrollCode(std::string_view action) {
    if (action == "lineleft") return SB_LINELEFT;
    if (action == "lineright") return SB_LINERIGHT;
    if (action == "pageleft") return SB_PAGELEFT;
    if (action == "pageright") return SB_PAGERIGHT;
    if (action == "left") return SB_LEFT;
    if (action == "right") return SB_RIGHT;
    if (action == "thumb") return SB_THUMBPOSITION;
    // An unknown action exits with code 2; Fail never returns, so no value follows.
    Fail("no scroll action called '" + std::string(action) + "'", 2);
}

// A stand-in for the browser's frame with nothing in it: enough for Quill to
// find, size and measure the game window, not to play.
LRESULT CALLBACK FakeBrowserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // On every resize of the frame the child is moved to fill it. lParam carries the new client
    // width in its low word and the height in its high word.
    if (message == WM_SIZE) {
        const HWND child = FindWindowExW(window, nullptr, L"Chrome_RenderWidgetHostHWND", nullptr);
        if (child != nullptr) MoveWindow(child, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        // Returning 0 marks WM_SIZE as handled; every other message takes the default handling.
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int FakeBrowser(int width, int height, int seconds) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW frame{};
    frame.lpfnWndProc = FakeBrowserProc;
    frame.hInstance = instance;
    frame.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    frame.lpszClassName = L"QuillProbeBrowser";
    // The classes are registered for this process. The return value is not checked, so the
    // creation below reports any failure.
    RegisterClassW(&frame);
    WNDCLASSW render{};
    render.lpfnWndProc = DefWindowProcW;
    render.hInstance = instance;
    render.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // This is the class name that FindRenderChild and the child-size commands search for.
    render.lpszClassName = L"Chrome_RenderWidgetHostHWND";
    RegisterClassW(&render);

    RECT outer{0, 0, width, height};
    // AdjustWindowRect grows the rectangle by the frame and caption, so the client area comes out
    // exactly width by height.
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND window =
        CreateWindowW(L"QuillProbeBrowser", L"undefined - Google Chrome", WS_OVERLAPPEDWINDOW, 10, 10,
                      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    // The child starts at the requested size, and later WM_SIZE messages keep it in step with the
    // frame.
    const HWND child = CreateWindowW(L"Chrome_RenderWidgetHostHWND", L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                     window, nullptr, instance, nullptr);
    // The frame is shown without being activated, so the window in front keeps the focus.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // A seconds value of 0 ends the loop at once, and the child's starting size is printed.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    MSG msg{};
    while (GetTickCount64() < deadline) {
        // Waits at most 50 ms for any input and then drains the queue, so the window answers other
        // processes' messages promptly while the deadline is checked about every 50 ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    RECT r{};
    // The child was created with no border style, so its outer size is also its client size.
    GetWindowRect(child, &r);
    Print(std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top));
    // The window is destroyed before returning; the classes stay registered until the process
    // exits.
    DestroyWindow(window);
    return 0;
}

// The browser's drawing area inside the top-level window titled `title` (UTF-8).
HWND FindRenderChild(const std::string& title) {
    // The UTF-8 title is widened back for FindWindowW, which needs an exact match and returns the
    // first window that has it.
    const HWND frame = FindWindowW(nullptr, Widen(title).c_str());
    if (frame == nullptr) return nullptr;
    // Only direct children of the frame are searched; a render window nested deeper is not found.
    return FindWindowExW(frame, nullptr, L"Chrome_RenderWidgetHostHWND", nullptr);
}

// The outer and client sizes of the render child; they differ when the child has a border.
struct ChildSize {
    int windowWidth, windowHeight, clientWidth, clientHeight;
};

std::optional<ChildSize> RenderChildSize(const std::string& title) {
    const HWND child = FindRenderChild(title);
    RECT outer{};
    RECT inner{};
    if (child == nullptr || !GetWindowRect(child, &outer) || !GetClientRect(child, &inner)) return std::nullopt;
    // A client rectangle starts at 0,0, so its right and bottom are its width and height.
    return ChildSize{outer.right - outer.left, outer.bottom - outer.top, inner.right, inner.bottom};
}

void PrintChildSize(const ChildSize& size) {
    // Two lines, window then client, the form the child-size commands print.
    Print("window " + std::to_string(size.windowWidth) + " " + std::to_string(size.windowHeight));
    Print("client " + std::to_string(size.clientWidth) + " " + std::to_string(size.clientHeight));
}

// Seconds since `start`, to a tenth.
std::string SecondsSince(ULONGLONG start) {
    char text[32];
    // For example, 2380 ms after start this gives "2.4".
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(GetTickCount64() - start) / 1000.0);
    return text;
}

// Follows a label for a while and prints each text it shows; a test reads
// the history afterwards, a demonstration shows it as it comes.
int WatchLabel(int id, double seconds, DWORD every) {
    const ULONGLONG start = GetTickCount64();
    // The duration is truncated to whole milliseconds: 2.5 seconds gives 2500 ms.
    const ULONGLONG end = start + static_cast<ULONGLONG>(seconds * 1000.0);
    std::optional<std::string> last;
    while (GetTickCount64() < end) {
        // The watch ends with exit code 1 as soon as the window is gone, before the time is up.
        if (FindQuill() == nullptr) {
            Print(SecondsSince(start) + "\t<gone>");
            return 1;
        }
        // A read that gets no answer shows as its own text, so both a hang and its recovery appear
        // in the history.
        const std::string text = TextOfId(id).value_or("<no answer>");
        // last starts empty, so the first reading is always printed.
        if (text != last) Print(SecondsSince(start) + "\t" + text);
        last = text;
        // Samples are at least `every` apart, plus the time each read takes, which can be up to
        // two seconds per message sent.
        Sleep(every);
    }
    return 0;
}

// Follows the cursor as every program on the desktop reads it, to see how
// and when a click's moves take effect, and whether anything moves it later.
int WatchCursor(double seconds, DWORD every) {
    const ULONGLONG start = GetTickCount64();
    const ULONGLONG end = start + static_cast<ULONGLONG>(seconds * 1000.0);
    std::optional<POINT> last;
    // The starting tick comes first, so the millisecond offsets below can be lined up with
    // GetTickCount64 readings taken elsewhere.
    Print("# start " + std::to_string(start));
    while (GetTickCount64() < end) {
        POINT p{};
        // A failed read prints nothing and leaves last as it was; the first successful read is
        // always printed.
        if (GetCursorPos(&p) && (!last || p.x != last->x || p.y != last->y)) {
            Print(std::to_string(GetTickCount64() - start) + "\t" + std::to_string(p.x) + " " + std::to_string(p.y));
            last = p;
        }
        // The default period of 1 ms is as fine as Sleep allows, so short moves are caught.
        Sleep(every);
    }
    return 0;
}

// Dispatches on the command name in argv[1]. Unknown names and missing arguments exit with code 2
// and the usage text.
int Run(int argc, char** argv) {
    if (argc < 2) Fail(kUsage, 2);
    const std::string_view command = argv[1];
    // argc counts the program and the command name, so n required arguments need argc of at least
    // 2 + n.
    auto need = [&](int count) {
        if (argc < 2 + count) Fail(kUsage, 2);
    };

    if (command == "find") {
        Print(std::to_string(reinterpret_cast<std::uintptr_t>(RequireQuill())));
    } else if (command == "wait-window") {
        // The default wait is ten seconds when MS is left out.
        if (!WaitFor(WaitArg(argc, argv, 2), [] { return FindQuill() != nullptr; }))
            Fail("Quill's window did not appear");
        Print(std::to_string(reinterpret_cast<std::uintptr_t>(FindQuill())));
    } else if (command == "wait-gone") {
        if (!WaitFor(WaitArg(argc, argv, 2), [] { return FindQuill() == nullptr; }))
            Fail("Quill's window is still there");
    } else if (command == "label") {
        need(1);
        const std::optional<std::string> text = TextOfId(ControlId(argv[2]));
        if (!text) Fail("cannot read the label");
        Print(*text);
    } else if (command == "wait-label" || command == "wait-caption") {
        need(2);
        // The label's control ID, or the hidden control that mirrors the menu item's caption,
        // chosen by the command name.
        const int id = command == "wait-label" ? ControlId(argv[2]) : ids::MenuMirrorId(RequireMenu(argv[2]));
        const std::string wanted = argv[3];
        std::optional<std::string> last;
        // last keeps the latest reading so that a timeout reports what was read; an optional that
        // holds nothing never equals the wanted text.
        if (!WaitFor(WaitArg(argc, argv, 4), [&] { return (last = TextOfId(id)) == wanted; }))
            Fail("expected '" + wanted + "', read '" + last.value_or("<nothing>") + "'");
        Print(*last);
    } else if (command == "caption") {
        need(1);
        const std::optional<std::string> text = TextOfId(ids::MenuMirrorId(RequireMenu(argv[2])));
        if (!text) Fail("cannot read the caption");
        Print(*text);
    } else if (command == "menu-state") {
        need(1);
        // The registered number is the same in every process for the same name, which is how
        // Quill's window recognises the query.
        const UINT message = RegisterWindowMessageW(ids::kMenuStateMessage);
        DWORD_PTR state = 0;
        // wParam carries the menu's index. The known bit in the answer tells a real reply apart
        // from a window that returned 0 without handling the message.
        if (!SendMessageTimeoutW(RequireQuill(), message, ids::MenuIndex(RequireMenu(argv[2])), 0, SMTO_ABORTIFHUNG,
                                 2000, &state) ||
            (state & ids::kMenuStateKnown) == 0)
            Fail("the window did not answer the menu state");
        Print(std::string((state & ids::kMenuStateEnabled) ? "enabled" : "disabled") +
              ((state & ids::kMenuStateVisible) ? " visible" : " hidden"));
    } else if (command == "command") {
        need(1);
        const Menu item = RequireMenu(argv[2]);
        // Options, Game and Snoozy are rejected as submenus, with exit code 2.
        if (item == Menu::Options || item == Menu::Game || item == Menu::Snoozy) Fail("a submenu is no command", 2);
        // The command is posted, so the probe returns before Quill acts on it. A high word of 0
        // marks it as coming from a menu.
        PostMessageW(RequireQuill(), WM_COMMAND, MAKEWPARAM(ids::MenuCommandId(item), 0), 0);
    } else if (command == "keymenu") {
        need(1);
        // lParam holds the first character of the argument; anything after that first byte is
        // ignored.
        PostMessageW(RequireQuill(), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(argv[2][0]));
    } else if (command == "slider") {
        const HWND bar = GetDlgItem(RequireQuill(), ids::kIdSlider);
        DWORD_PTR pos = 0;
        if (bar == nullptr || !SendMessageTimeoutW(bar, SBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &pos))
            Fail("cannot read the slider");
        Print(std::to_string(static_cast<int>(pos)));
    } else if (command == "scroll") {
        need(1);
        const int code = ScrollCode(argv[2]);
        // The position matters only for thumb; every other action sends 0 in the high word.
        const int pos = argc > 3 ? std::atoi(argv[3]) : 0;
        if (code == SB_THUMBPOSITION && argc < 4) Fail("thumb needs a position", 2);
        const HWND window = RequireQuill();
        const HWND bar = GetDlgItem(window, ids::kIdSlider);
        // The message goes to the parent with the bar's handle in lParam, as a scroll bar control
        // notifies its parent.
        PostMessageW(window, WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(bar));
    } else if (command == "client-rect") {
        RECT r{};
        GetClientRect(RequireQuill(), &r);
        Print(std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top));
    } else if (command == "control-rect") {
        need(1);
        const HWND control = GetDlgItem(RequireQuill(), ControlId(argv[2]));
        RECT r{};
        // GetWindowRect gives screen coordinates, including any border of the control.
        if (control == nullptr || !GetWindowRect(control, &r)) Fail("cannot find the control");
        Print(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
              std::to_string(r.bottom));
    } else if (command == "alignment") {
        need(1);
        const HWND control = GetDlgItem(RequireQuill(), ControlId(argv[2]));
        if (control == nullptr) Fail("cannot find the control");
        // SS_TYPEMASK keeps only the static control's type bits; any other type prints "other".
        const auto type = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & SS_TYPEMASK;
        Print(type == SS_LEFT ? "left" : type == SS_CENTER ? "center" : type == SS_RIGHT ? "right" : "other");
    } else if (command == "close") {
        // Returns without waiting; scripts follow this with wait-gone.
        PostMessageW(RequireQuill(), WM_CLOSE, 0, 0);
    } else if (command == "fake-browser") {
        need(3);
        // Returns its own status, since the command runs its own message loop for the given
        // seconds.
        return FakeBrowser(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    } else if (command == "child-size") {
        need(1);
        const std::optional<ChildSize> size = RenderChildSize(argv[2]);
        if (!size) Fail("no render child in a window titled '" + std::string(argv[2]) + "'");
        PrintChildSize(*size);
    } else if (command == "wait-child-size") {
        need(3);
        const int width = std::atoi(argv[3]);
        const int height = std::atoi(argv[4]);
        std::optional<ChildSize> size;
        // Both the outer and the client size must equal W x H in the same reading. size keeps the
        // last reading so it can be printed afterwards.
        const bool sized = WaitFor(WaitArg(argc, argv, 5), [&] {
            size = RenderChildSize(argv[2]);
            return size && size->windowWidth == width && size->windowHeight == height && size->clientWidth == width &&
                   size->clientHeight == height;
        });
        // The last sizes are printed even on a timeout, so a failing test shows what it read
        // before the failure message.
        if (size) PrintChildSize(*size);
        if (!sized) Fail(size ? "the render child has another size" : "no render child found");
    } else if (command == "child-rect") {
        need(1);
        const HWND child = FindRenderChild(argv[2]);
        RECT r{};
        if (child == nullptr || !GetWindowRect(child, &r))
            Fail("no render child in a window titled '" + std::string(argv[2]) + "'");
        Print(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
              std::to_string(r.bottom));
    } else if (command == "windows-in-front") {
        need(1);
        // The first top-level window with exactly that title.
        HWND window = FindWindowW(nullptr, Widen(argv[2]).c_str());
        if (window == nullptr) Fail("no window titled '" + std::string(argv[2]) + "'");
        int count = 0;
        while ((window = GetWindow(window, GW_HWNDPREV)) != nullptr) ++count;
        Print(std::to_string(count));
    } else if (command == "watch-label") {
        need(2);
        const int id = ControlId(argv[2]);
        const double seconds = std::atof(argv[3]);
        const DWORD every = argc > 4 ? static_cast<DWORD>(std::strtoul(argv[4], nullptr, 10)) : 1000;
        // A duration or period that is 0, negative or not a number is a usage error.
        if (seconds <= 0 || every == 0) Fail(kUsage, 2);
        return WatchLabel(id, seconds, every);
    } else if (command == "cursor") {
        POINT p{};
        if (!GetCursorPos(&p)) Fail("cannot read the cursor");
        Print(std::to_string(p.x) + " " + std::to_string(p.y));
    } else if (command == "watch-cursor") {
        need(1);
        const double seconds = std::atof(argv[2]);
        // The default period is 1 ms; a period of 0 is rejected below.
        const DWORD every = argc > 3 ? static_cast<DWORD>(std::strtoul(argv[3], nullptr, 10)) : 1;
        if (seconds <= 0 || every == 0) Fail(kUsage, 2);
        return WatchCursor(seconds, every);
    } else if (command == "window-rect") {
        RECT r{};
        GetWindowRect(RequireQuill(), &r);
        Print(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
              std::to_string(r.bottom));
    } else if (command == "screen-size") {
        // The size of the primary monitor in pixels, as this process is given it.
        Print(std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " " + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    } else if (command == "window-at") {
        need(2);
        const POINT p{std::atoi(argv[2]), std::atoi(argv[3])};
        // The window under the point may be a child control. GA_ROOT climbs to its top-level
        // window for the quill or other answer.
        const HWND window = WindowFromPoint(p);
        if (window == nullptr) Fail("no window there");
        const HWND root = GetAncestor(window, GA_ROOT);
        Print(std::to_string(reinterpret_cast<std::uintptr_t>(window)) + " " + ClassOf(window) + " " +
              (root == FindQuill() ? "quill" : "other"));
    } else if (command == "msgbox") {
        const HWND box = WaitMessageBox(WaitArg(argc, argv, 2));
        wchar_t title[256]{};
        // A title longer than 255 characters is cut there.
        GetWindowTextW(box, title, 256);
        Print(Narrow(title));
        for (const std::string& text : StaticTexts(box)) Print(text);
    } else if (command == "dismiss") {
        const HWND box = WaitMessageBox(WaitArg(argc, argv, 2));
        const HWND ok = GetDlgItem(box, IDOK);
        // If the box has no OK button, the command falls back to IDCANCEL, and lParam is nullptr.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(ok != nullptr ? IDOK : IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(ok));
        // The box counts as closed when its handle stops being valid, within a fixed five seconds.
        if (!WaitFor(5000, [&] { return !IsWindow(box); })) Fail("the message box did not close");
    } else {
        // An unknown command exits with code 2 and the usage text.
        Fail(kUsage, 2);
    }
    // Commands that do not return early succeed with 0; failures exit inside Fail.
    return 0;
}

}  // namespace

// Builds a UTF-8 argv from the wide command line and keeps the strings in args for the whole of
// Run, ending argv with nullptr as C's own argv ends.
int main() {
    // Lines end in "\n" alone, so shell scripts compare them as they are.
    _setmode(_fileno(stdout), _O_BINARY);
    // The arguments in UTF-8, from the wide command line: a window title may
    // hold characters the ANSI code page has no room for.
    int count = 0;
    // CommandLineToArgvW splits the line by the Windows quoting rules; count includes the
    // program's own name.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) Fail("cannot read the command line", 2);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(Narrow(wide[i]));
    // The wide array is freed once every string has been copied into args.
    LocalFree(wide);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which is not changed afterwards, so they stay
    // valid.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // count, not argv.size(), is passed, so the trailing nullptr is not counted as an argument.
    return Run(count, argv.data());
}
