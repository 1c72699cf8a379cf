#include "win32/display_profile.h"

#include <array>

#include "win32/handles.h"

namespace quill::win32 {

std::vector<std::uint8_t> DisplayProfileBytes(HWND window) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return {};
    const DisplayDc dc(info.szDevice);
    if (dc.get() == nullptr) return {};
    std::array<wchar_t, MAX_PATH> path{};
    auto length = static_cast<DWORD>(path.size());
    if (!GetICMProfileW(dc.get(), &length, path.data())) return {};

    const KernelHandle file(CreateFileW(path.data(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return {};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > kMostProfileBytes) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()) {
        return {};
    }
    return bytes;
}

}  // namespace quill::win32
