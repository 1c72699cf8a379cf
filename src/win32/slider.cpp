#include "win32/slider.h"

#include <algorithm>

namespace quill::win32 {

void Slider::Create(HWND parent, HINSTANCE instance, int id) {
    // Idle state: the range 0 to 100 that the Speed and Snoozy editors rely
    // on, and disabled until an option is open.
    control_ = CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | SBS_HORZ, 0, 0,
                               0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    Apply(value_);
}

std::int32_t Slider::PageStep() const { return std::max<std::int32_t>(1, (High() - Low()) / 10); }

bool Slider::Apply(std::int32_t wanted) {
    const std::int32_t old = value_;
    value_ = std::clamp(wanted, Low(), High());
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = Low();
    info.nMax = High();
    info.nPage = 0;  // a thumb of no page, so every value of the range can be reached
    info.nPos = value_;
    if (control_ != nullptr) SetScrollInfo(control_, SB_CTL, &info, TRUE);
    return value_ != old;
}

bool Slider::SetMin(std::int32_t min) {
    min_ = min;
    return Apply(value_);
}

bool Slider::SetMax(std::int32_t max) {
    max_ = max;
    return Apply(value_);
}

bool Slider::SetValue(std::int32_t value) { return Apply(value); }

void Slider::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (control_ != nullptr) EnableWindow(control_, enabled ? TRUE : FALSE);
}

bool Slider::OnScroll(int code, int thumbPosition) {
    if (!enabled_) return false;
    switch (code) {
        case SB_LINELEFT:
            return Apply(value_ - 1);
        case SB_LINERIGHT:
            return Apply(value_ + 1);
        case SB_PAGELEFT:
            return Apply(value_ - PageStep());
        case SB_PAGERIGHT:
            return Apply(value_ + PageStep());
        case SB_LEFT:
            return Apply(Low());
        case SB_RIGHT:
            return Apply(High());
        // The value follows the thumb while it is dragged, as the user slides.
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return Apply(thumbPosition);
        default:
            return false;  // SB_ENDSCROLL
    }
}

}  // namespace quill::win32
