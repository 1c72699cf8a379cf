// quill-probe: reads and drives Quill's window from another process, for the
// tests that run the Windows programs under Wine. One command per run (the
// usage below lists them); the numbers it reads the window by are in
// src/win32/control_ids.h.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "probe.h"
#include "win32/proc_address.h"
#include "win32/unicode.h"

namespace probe {
namespace {

const char* const kUsage =
    "usage: quill-probe COMMAND [ARGS]\n"
    "  find                      handle of Quill's main window\n"
    "  wait-window [MS]          wait until the window exists\n"
    "  wait-gone [MS]            wait until the window is gone\n"
    "  label info|option|talk    text of the status, option or talk line\n"
    "  wait-label LABEL TEXT [MS]  wait until the label reads TEXT\n"
    "  caption MENU              caption of a menu item (e.g. caption start)\n"
    "  wait-caption MENU TEXT [MS] wait until the caption reads TEXT\n"
    "  menu-state MENU           'enabled|disabled visible|hidden'\n"
    "  command MENU              choose a menu command: start think length speed\n"
    "                            frequency duration save picture about quit\n"
    "  keymenu LETTER            open the menu bar as Alt+LETTER does\n"
    "  slider                    value of the slider\n"
    "  scroll ACTION [POS]       move the slider: lineleft lineright pageleft pageright\n"
    "                            left right thumb (thumb needs POS)\n"
    "  client-rect               width and height of the inner area\n"
    "  client-screen-rect        left top right bottom of the inner area on the screen\n"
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
    "                            milliseconds since TICK) whenever it moves\n"
    "  screen-dpi                DPI of the screen (LOGPIXELSX), the scale Wine was given\n"
    "  window-dpi                DPI of Quill's window (GetDpiForWindow)\n"
    "  ink-rect CONTROL          left top right bottom on the screen of the text a label\n"
    "                            shows: its pixels that differ from its background\n";

const Command* FindCommand(std::string_view name) {
    for (const std::span<const Command> commands :
         std::array{QuillCommands(), MessageBoxCommands(), BrowserCommands(), DesktopCommands(), ScaleCommands()}) {
        for (const Command& command : commands) {
            if (command.name == name) return &command;
        }
    }
    return nullptr;
}

int Run(int argc, char** argv) {
    if (argc < 2) FailUsage();
    const Command* command = FindCommand(argv[1]);
    if (command == nullptr || argc < 2 + command->arguments) FailUsage();
    return command->run(argc, argv);
}

}  // namespace

void FailUsage() { Fail(kUsage, 2); }

}  // namespace probe

int main() {
    // The probe reads other programs' windows in the screen's own pixels: a
    // program that does not say it knows the display scale is handed sizes
    // and places scaled back to 96 DPI. Per monitor where Windows has it
    // (10, version 1703 on), else the one scale of the system.
    using SetAwareness = BOOL(WINAPI*)(HANDLE);
    const auto setAwareness =
        quill::win32::ProcAddress<SetAwareness>(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext");
    const auto perMonitorV2 =
        reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (setAwareness == nullptr || !setAwareness(perMonitorV2)) SetProcessDPIAware();
    // Lines end in "\n" alone, so shell scripts compare them as they are.
    _setmode(_fileno(stdout), _O_BINARY);
    // The arguments in UTF-8, from the wide command line: a window title may
    // hold characters the ANSI code page has no room for.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) probe::Fail("cannot read the command line", 2);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(quill::win32::Narrow(wide[i]));
    LocalFree(wide);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return probe::Run(count, argv.data());
}
