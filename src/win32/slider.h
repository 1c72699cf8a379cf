// The slider: a horizontal SCROLLBAR control that keeps its own minimum, maximum
// and value, so the program reads back exactly what it set. Every setter and
// every scroll answers whether the value moved; the window then raises
// OnSliderChanged.
#pragma once

#include <windows.h>

#include <cstdint>

namespace quill::win32 {

class Slider {
public:
    void Create(HWND parent, HINSTANCE instance, int id);
    HWND Handle() const { return control_; }

    bool SetMin(std::int32_t min);
    bool SetMax(std::int32_t max);
    bool SetValue(std::int32_t value);
    std::int32_t Value() const { return value_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // One WM_HSCROLL from the control: arrows, the track, the thumb and the
    // keyboard (arrow keys, Page Up/Down, Home, End) all arrive here.
    bool OnScroll(int code, int thumbPosition);

private:
    std::int32_t Low() const { return min_ < max_ ? min_ : max_; }
    std::int32_t High() const { return min_ < max_ ? max_ : min_; }
    std::int32_t PageStep() const;
    // Keeps the value inside the range and shows both; true when the value moved.
    bool Apply(std::int32_t wanted);

    HWND control_ = nullptr;
    std::int32_t min_ = 0;
    std::int32_t max_ = 100;
    std::int32_t value_ = 0;
    bool enabled_ = false;
};

}  // namespace quill::win32
