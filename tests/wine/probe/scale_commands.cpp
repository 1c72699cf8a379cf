// The commands about the display scale: the DPI the screen and Quill's
// window have, and where a label's text is drawn, read from a copy of the
// screen, to see that a label shows all of its text at any scale.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "probe.h"
#include "quill_window.h"
#include "win32/handles.h"
#include "win32/proc_address.h"

namespace probe {
namespace {

using quill::win32::BitmapHandle;
using quill::win32::MemoryDc;
using quill::win32::Selection;
using quill::win32::WindowDc;

// How far a pixel's colour is from the label's background, summed over red,
// green and blue, before it counts as text: the smoothing around the glyphs
// gives a few pixels close to the background that are not worth counting.
constexpr int kInkDistance = 48;

int ScreenDpi(int, char**) {
    const WindowDc screen(nullptr);
    if (screen.get() == nullptr) Fail("cannot read the screen");
    Print(std::to_string(GetDeviceCaps(screen.get(), LOGPIXELSX)));
    return 0;
}

// GetDpiForWindow is there from Windows 10 version 1607 on (and in Wine).
int WindowDpi(int, char**) {
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiOf = quill::win32::ProcAddress<GetDpiForWindow>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    if (dpiOf == nullptr) Fail("this system has no GetDpiForWindow");
    Print(std::to_string(dpiOf(RequireQuill())));
    return 0;
}

// The pixels of a rectangle of the screen, 0xRRGGBB a pixel, rows from the top.
std::vector<std::uint32_t> CopyScreen(const RECT& r) {
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const WindowDc screen(nullptr);
    const MemoryDc memory(screen.get());
    const BitmapHandle bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    if (screen.get() == nullptr || memory.get() == nullptr || !bitmap) Fail("cannot copy the screen");
    {
        const Selection selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), r.left, r.top, SRCCOPY))
            Fail("cannot copy the screen");
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) !=
        height)
        Fail("cannot read the copy of the screen");
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

int Distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return sum;
}

// ink-rect CONTROL: left top right bottom (right and bottom past the last
// pixel) on the screen of the pixels of the control that are not its
// background, the colour most of its pixels have.
int InkRect(int, char** argv) {
    const HWND control = GetDlgItem(RequireQuill(), ControlId(argv[2]));
    RECT r{};
    if (control == nullptr || !GetWindowRect(control, &r)) Fail("cannot find the control");
    if (r.right <= r.left || r.bottom <= r.top) Fail("the control has no area");
    const std::vector<std::uint32_t> pixels = CopyScreen(r);
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t p : pixels) ++counts[p];
    const std::uint32_t background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                         return a.second < b.second;
                                     })->first;
    const int width = r.right - r.left;
    RECT ink{r.right, r.bottom, r.left, r.top};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (Distance(pixels[i], background) < kInkDistance) continue;
        const int x = r.left + static_cast<int>(i % static_cast<std::size_t>(width));
        const int y = r.top + static_cast<int>(i / static_cast<std::size_t>(width));
        ink = RECT{std::min<int>(ink.left, x), std::min<int>(ink.top, y), std::max<int>(ink.right, x + 1),
                   std::max<int>(ink.bottom, y + 1)};
    }
    if (ink.right <= ink.left) Fail("the control shows no text");
    PrintRect(ink);
    return 0;
}

constexpr Command kCommands[] = {
    {"screen-dpi", 0, ScreenDpi},
    {"window-dpi", 0, WindowDpi},
    {"ink-rect", 1, InkRect},
};

}  // namespace

std::span<const Command> ScaleCommands() { return kCommands; }

}  // namespace probe
