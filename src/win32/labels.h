// The window's three labels, the status line, the option line and the talk
// line, with their two fonts and the one brush of the current colour scheme.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/shell.h"
#include "win32/handles.h"

namespace quill::win32 {

// Where things sit in the window's inner area, in units that are pixels at
// 96 DPI (see display_scale.h): the status line fills the 128 x 32 band on
// top; the option editor's name, slider and help text lie below it and come
// into view when the window grows.
struct Layout {
    static constexpr int kWidth = 128;
    static constexpr int kBandHeight = 32;
    static constexpr int kMargin = 4;
    static constexpr int kOptionTop = 34;
    static constexpr int kOptionHeight = 14;
    static constexpr int kSliderTop = 50;
    static constexpr int kSliderHeight = 16;
    static constexpr int kTalkTop = 72;
    static constexpr int kTextWidth = kWidth - 2 * kMargin;
    // The labels' text: two lines of status fit inside the band.
    static constexpr int kFontHeight = 12;
};

class Labels {
public:
    // The labels in fonts for the DPI of the window's monitor.
    void Create(HWND parent, HINSTANCE instance, UINT dpi);
    // The window moved to a monitor of another DPI: new fonts, new places.
    void SetDpi(UINT dpi);

    void SetText(Label label, std::string_view text);
    const std::string& Text(Label label) const { return At(label).text; }
    void SetBold(Label label, bool bold);
    // Fills the talk line with a left-aligned, wrapped text and answers its
    // height in layout units.
    std::int32_t SetTalkText(std::string_view text);

    void SetColors(Color background, Color text);
    HBRUSH Background() const { return brush_.get(); }
    // WM_CTLCOLORSTATIC: the labels take the window's colours.
    HBRUSH OnCtlColor(HDC dc) const;

private:
    struct Entry {
        HWND control = nullptr;
        std::string text;
        bool bold = false;
    };
    Entry& At(Label label) { return entries_.at(static_cast<std::size_t>(label)); }
    const Entry& At(Label label) const { return entries_.at(static_cast<std::size_t>(label)); }
    HFONT FontOf(const Entry& entry) const { return entry.bold ? bold_.get() : normal_.get(); }
    // Fonts for the current DPI, given to the labels before the old ones go.
    void MakeFonts();
    // Every label at its place for the current DPI.
    void Place();
    int Px(int units) const;
    // Height in pixels of a text wrapped to the label width in a font.
    int WrappedHeight(const std::wstring& text, HFONT font) const;
    // The status line shows what fits of its text in the middle of the top
    // band, whatever the number of lines.
    void PlaceInfo();
    // The talk line as tall as its wrapped text; answers that height in pixels.
    int PlaceTalk();

    HWND parent_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::array<Entry, 3> entries_;
    Font normal_;
    Font bold_;
    Brush brush_;
    COLORREF background_ = RGB(210, 180, 120);
    COLORREF textColor_ = RGB(0, 0, 0);
};

}  // namespace quill::win32
