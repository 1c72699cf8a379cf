#include "win32/labels.h"

#include <algorithm>

#include "platform/fit_text.h"
#include "win32/control_ids.h"
#include "win32/unicode.h"

namespace quill::win32 {
namespace {

// The inner area is a fixed number of pixels, so the text is too: 12 pixels
// keeps two lines of status inside the 32-pixel band at any DPI.
constexpr int kFontPixels = 12;

Font MakeFont(bool bold) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    LOGFONTW face{};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        face = metrics.lfMessageFont;
    } else {
        lstrcpynW(face.lfFaceName, L"Tahoma", LF_FACESIZE);
    }
    face.lfHeight = -kFontPixels;
    face.lfWidth = 0;
    face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return Font(CreateFontIndirectW(&face));
}

COLORREF ColorRef(Color c) { return RGB(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

void Labels::Create(HWND parent, HINSTANCE instance) {
    parent_ = parent;
    normal_ = MakeFont(false);
    bold_ = MakeFont(true);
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
        SendMessageW(entries_[i].control, WM_SETFONT, reinterpret_cast<WPARAM>(normal_.get()), FALSE);
    }
    MoveWindow(At(Label::Option).control, Layout::kMargin, Layout::kOptionTop, Layout::kTextWidth,
               Layout::kOptionHeight, FALSE);
    MoveWindow(At(Label::Talk).control, Layout::kMargin, Layout::kTalkTop, Layout::kTextWidth, 0, FALSE);
    PlaceInfo();
}

int Labels::WrappedHeight(const std::wstring& text, HFONT font) const {
    if (text.empty()) return 0;
    const WindowDc dc(parent_);
    if (dc.get() == nullptr) return 0;
    const Selection selected(dc.get(), font);
    RECT r{0, 0, Layout::kTextWidth, 0};
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    return r.bottom - r.top;
}

// The status line shows as much of its text as two lines hold; the rest is
// cut off behind "...", so that it is never clipped out of sight.
void Labels::PlaceInfo() {
    Entry& info = At(Label::Info);
    const HFONT font = FontOf(info);
    std::wstring shown = Widen(info.text);
    int wrapped = WrappedHeight(shown, font);
    if (wrapped > Layout::kBandHeight) {  // measured again only for a text that does not fit
        shown = Widen(ShortenToFit(
            info.text, [&](std::string_view t) { return WrappedHeight(Widen(t), font) <= Layout::kBandHeight; }));
        wrapped = WrappedHeight(shown, font);
    }
    SetWindowTextW(info.control, shown.c_str());
    const int height = std::clamp(wrapped, kFontPixels + 3, int{Layout::kBandHeight});
    MoveWindow(info.control, Layout::kMargin, (Layout::kBandHeight - height) / 2, Layout::kTextWidth, height, TRUE);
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
    const std::wstring wide = Widen(text);
    const int height = WrappedHeight(wide, FontOf(talk));
    SetWindowTextW(talk.control, wide.c_str());
    MoveWindow(talk.control, Layout::kMargin, Layout::kTalkTop, Layout::kTextWidth, height, TRUE);
    return height;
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
