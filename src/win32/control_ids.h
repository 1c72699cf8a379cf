// The numbers by which Quill's main window can be found and read from
// outside: its window class, the control IDs of its labels and slider, the
// command IDs of its menu items and a registered message for menu states.
// The window program and the Wine probe both read them from here, so this
// header stays free of windows.h.
//
//   control                    ID
//   status line                101   static
//   option line                102   static, name of the open option
//   talk line                  103   static, help text of the open option
//   slider                     104   horizontal SCROLLBAR control
//   menu caption mirrors       200 + menu index (hidden statics)
//   menu commands              300 + menu index (WM_COMMAND id)
//
// Menu indexes follow the order of quill::Menu: Options 0, Game 1, Think 2,
// Length 3, Speed 4, Snoozy 5, Frequency 6, Duration 7, Picture 8, About 9,
// Quit 10, Start 11, Save 12.
//
// Another process cannot read a menu's strings under Wine, so every menu
// caption is mirrored in a hidden static control whose text is always the
// caption last set (WM_GETTEXT reads it). The enabled and visible states
// answer the registered message kMenuStateMessage: wParam is the menu index,
// the answer has kMenuStateKnown set, plus kMenuStateEnabled and
// kMenuStateVisible as they apply.
#pragma once

#include <array>
#include <cstddef>

#include "platform/shell.h"

namespace quill::win32 {

// The window's class as Windows takes it: the name is ASCII, so each of its
// characters widens as it is.
inline constexpr auto kMainWindowClassText = [] {
    std::array<wchar_t, quill::kMainWindowClass.size() + 1> wide{};
    for (std::size_t i = 0; i < quill::kMainWindowClass.size(); ++i) wide.at(i) = quill::kMainWindowClass[i];
    return wide;
}();
inline constexpr const wchar_t* kMainWindowClass = kMainWindowClassText.data();

inline constexpr int kIdInfo = 101;
inline constexpr int kIdOption = 102;
inline constexpr int kIdTalk = 103;
inline constexpr int kIdSlider = 104;
inline constexpr int kIdMenuMirrorBase = 200;
inline constexpr int kMenuCommandBase = 300;

inline constexpr const wchar_t* kMenuStateMessage = L"Quill.MenuState";
inline constexpr long kMenuStateKnown = 0x100;
inline constexpr long kMenuStateEnabled = 0x1;
inline constexpr long kMenuStateVisible = 0x2;

constexpr int MenuIndex(Menu item) { return static_cast<int>(item); }
constexpr int MenuCommandId(Menu item) { return kMenuCommandBase + MenuIndex(item); }
constexpr int MenuMirrorId(Menu item) { return kIdMenuMirrorBase + MenuIndex(item); }

}  // namespace quill::win32
