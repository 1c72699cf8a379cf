#include "win32/labels.h"

#include <algorithm>
#include <utility>

#include "platform/fit_text.h"
#include "win32/control_ids.h"
#include "win32/display_scale.h"
#include "win32/unicode.h"

namespace quill::win32 {
namespace {

// The face of the system's message font, at the labels' height for the DPI
// of the window's monitor.
Font MakeFont(bool bold, UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    LOGFONTW face{};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        face = metrics.lfMessageFont;
    } else {
        lstrcpynW(face.lfFaceName, L"Tahoma", LF_FACESIZE);
    }
    face.lfHeight = -ToPixels(Layout::kFontHeight, dpi);
    face.lfWidth = 0;
    face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return Font(CreateFontIndirectW(&face));
}

COLORREF ColorRef(Color c) { return RGB(RedOf(c), GreenOf(c), BlueOf(c)); }

// Moves a label only when its place changes: the status line changes its
// text several times a second, mostly into the same place, and every move
// repaints the window around the label too.
void PlaceControl(HWND control, int left, int top, int width, int height) {
    RECT now{};
    if (GetWindowRect(control, &now)) {
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&now), 2);
        if (now.left == left && now.top == top && now.right - now.left == width && now.bottom - now.top == height) {
            return;
        }
    }
    MoveWindow(control, left, top, width, height, TRUE);
}

}  // namespace

void Labels::Create(HWND parent, HINSTANCE instance, UINT dpi) {
    parent_ = parent;
    brush_.Reset(CreateSolidBrush(background_));
    const std::array<int, 3> ids = {kIdInfo, kIdOption, kIdTalk};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // SS_NOPREFIX: an "&" in a status text is shown, not taken as a
        // mnemonic. SS_EDITCONTROL: a word wider than the label is broken, as
        // WrappedHeight measures it. The help text is left-aligned, the others centred.
        const DWORD alignment = ids[i] == kIdTalk ? SS_LEFT : SS_CENTER;
        entries_[i].control =
            CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | alignment | SS_NOPREFIX | SS_EDITCONTROL, 0, 0,
                            0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids[i])), instance, nullptr);
    }
    dpi_ = dpi;
    MakeFonts();
    Place();
}

void Labels::SetDpi(UINT dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    MakeFonts();
    Place();
}

void Labels::MakeFonts() {
    Font normal = MakeFont(false, dpi_);
    Font bold = MakeFont(true, dpi_);
    for (const Entry& entry : entries_) {
        SendMessageW(entry.control, WM_SETFONT, reinterpret_cast<WPARAM>(entry.bold ? bold.get() : normal.get()),
                     FALSE);
    }
    // No label holds the old fonts any more: they are deleted here.
    normal_ = std::move(normal);
    bold_ = std::move(bold);
}

void Labels::Place() {
    MoveWindow(At(Label::Option).control, Px(Layout::kMargin), Px(Layout::kOptionTop), Px(Layout::kTextWidth),
               Px(Layout::kOptionHeight), TRUE);
    PlaceTalk();
    PlaceInfo();
}

int Labels::Px(int units) const { return ToPixels(units, dpi_); }

int Labels::WrappedHeight(const std::wstring& text, HFONT font) const {
    if (text.empty()) return 0;
    const WindowDc dc(parent_);
    if (dc.get() == nullptr) return 0;
    const Selection selected(dc.get(), font);
    RECT r{0, 0, Px(Layout::kTextWidth), 0};
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    return r.bottom - r.top;
}

// The status line shows as much of its text as two lines hold; the rest is
// cut off behind "...", so that it is never clipped out of sight.
void Labels::PlaceInfo() {
    Entry& info = At(Label::Info);
    const HFONT font = FontOf(info);
    const int band = Px(Layout::kBandHeight);
    std::wstring shown = Widen(info.text);
    int wrapped = WrappedHeight(shown, font);
    if (wrapped > band) {  // measured again only for a text that does not fit
        shown =
            Widen(ShortenToFit(info.text, [&](std::string_view t) { return WrappedHeight(Widen(t), font) <= band; }));
        wrapped = WrappedHeight(shown, font);
    }
    SetWindowTextW(info.control, shown.c_str());
    const int height = std::clamp(wrapped, Px(Layout::kFontHeight) + 3, band);
    PlaceControl(info.control, Px(Layout::kMargin), (band - height) / 2, Px(Layout::kTextWidth), height);
}

int Labels::PlaceTalk() {
    const Entry& talk = At(Label::Talk);
    const int height = WrappedHeight(Widen(talk.text), FontOf(talk));
    PlaceControl(talk.control, Px(Layout::kMargin), Px(Layout::kTalkTop), Px(Layout::kTextWidth), height);
    return height;
}

void Labels::SetText(Label label, std::string_view text) {
    Entry& entry = At(label);
    if (entry.text == text) return;
    entry.text = std::string(text);
    if (label == Label::Info) {
        PlaceInfo();
    } else {
        SetWindowTextW(entry.control, Widen(text).c_str());
    }
}

void Labels::SetBold(Label label, bool bold) {
    Entry& entry = At(label);
    if (entry.bold == bold) return;
    entry.bold = bold;
    SendMessageW(entry.control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(entry)), TRUE);
    if (label == Label::Info) PlaceInfo();
}

std::int32_t Labels::SetTalkText(std::string_view text) {
    Entry& talk = At(Label::Talk);
    talk.text = std::string(text);
    SetWindowTextW(talk.control, Widen(text).c_str());
    return ToUnits(PlaceTalk(), dpi_);
}

void Labels::SetColors(Color background, Color text) {
    background_ = ColorRef(background);
    textColor_ = ColorRef(text);
    brush_.Reset(CreateSolidBrush(background_));  // the old brush is deleted here
    RedrawWindow(parent_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

HBRUSH Labels::OnCtlColor(HDC dc) const {
    SetTextColor(dc, textColor_);
    SetBkColor(dc, background_);
    return brush_.get();
}

}  // namespace quill::win32
