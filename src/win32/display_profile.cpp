/*
 * Reads the colour state of the monitor nearest a window: the device name comes from the monitor
 * info, the profile file's path from a device context on that device, then the file's bytes, and
 * whether advanced colour is on comes from the active display configuration. MonitorColourReader
 * keeps the last device, path, size and write time, so repeated reads touch the file and ask about
 * HDR only when something changed.
 */
#include "win32/display_profile.h"

#include <array>
#include <optional>
#include <utility>

#include "win32/handles.h"

namespace quill::win32 {
namespace {

struct ProfileFile {
    std::wstring device;  // the monitor's
    std::wstring path;    // empty when the monitor has no profile
};

ProfileFile ProfileOf(HWND window) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    // Without monitor info, device and path both stay empty, which Read takes as no HDR and no
    // profile.
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return {};
    ProfileFile file{info.szDevice, {}};
    const DisplayDc dc(info.szDevice);
    if (dc.get() == nullptr) return file;
    std::array<wchar_t, MAX_PATH> path{};
    auto length = static_cast<DWORD>(path.size());
    // On failure the path stays empty, the same as for a monitor with no profile.
    if (GetICMProfileW(dc.get(), &length, path.data())) file.path = path.data();
    return file;
}

// The file's size and time of writing, or nothing when it cannot be asked.
std::optional<std::pair<ULONGLONG, ULONGLONG>> Stamp(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    // Joins two 32-bit halves into one value: high 1 and low 5 give 4294967301.
    const auto join = [](DWORD high, DWORD low) { return (ULONGLONG{high} << 32) | low; };
    return std::pair{join(data.nFileSizeHigh, data.nFileSizeLow),
                     join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

std::vector<std::uint8_t> ReadProfile(const std::wstring& path) {
    if (path.empty()) return {};
    const KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return {};
    LARGE_INTEGER size{};
    // Sizes of zero, and sizes beyond kMostProfileBytes, are refused before anything is allocated.
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > kMostProfileBytes) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    // A short read counts as failure, so a partial profile is never returned.
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()) {
        return {};
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> DisplayProfileBytes(HWND window) { return ReadProfile(ProfileOf(window).path); }

bool HdrOn(const std::wstring& device) {
    UINT32 pathCount = 0;
    UINT32 modeCount = 0;
    if (GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) != ERROR_SUCCESS) return false;
    std::vector<DISPLAYCONFIG_PATH_INFO> paths(pathCount);
    std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
    if (QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount, modes.data(), nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    // The query may report fewer paths than the sizes allowed for, and the unused entries are
    // dropped.
    paths.resize(pathCount);
    for (const DISPLAYCONFIG_PATH_INFO& path : paths) {
        DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
        source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
        source.header.size = sizeof source;
        source.header.adapterId = path.sourceInfo.adapterId;
        source.header.id = path.sourceInfo.id;
        if (DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS) continue;
        // The path is matched by its source's GDI name, but advanced colour is asked of its
        // target. The first matching path decides, and a failed ask there gives false without
        // trying the others.
        if (device != source.viewGdiDeviceName) continue;
        DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO colour{};
        colour.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_ADVANCED_COLOR_INFO;
        colour.header.size = sizeof colour;
        colour.header.adapterId = path.targetInfo.adapterId;
        colour.header.id = path.targetInfo.id;
        if (DisplayConfigGetDeviceInfo(&colour.header) != ERROR_SUCCESS) return false;
        return colour.advancedColorEnabled != 0;
    }
    return false;
}

MonitorColours MonitorColourReader::Read(HWND window) {
    ProfileFile file = ProfileOf(window);
    const ULONGLONG now = GetTickCount64();
    const bool moved = file.device != device_;
    // The tick difference is unsigned. HDR is asked again on a new device, or once 1000 ms have
    // passed since the last ask.
    if (moved || now - hdrAskedAt_ >= 1000) {
        colours_.hdr = !file.device.empty() && HdrOn(file.device);
        hdrAskedAt_ = now;
    }
    const std::optional<std::pair<ULONGLONG, ULONGLONG>> stamp = file.path.empty() ? std::nullopt : Stamp(file.path);
    const ULONGLONG size = stamp ? stamp->first : 0;
    const ULONGLONG written = stamp ? stamp->second : 0;
    // A profile rewritten under the same name is read again once its size or write time differs. A
    // file that can no longer be stamped leaves the profile empty.
    if (moved || file.path != path_ || size != size_ || written != written_) {
        colours_.profile = stamp ? ReadProfile(file.path) : std::vector<std::uint8_t>{};
        size_ = size;
        written_ = written;
    }
    // These are stored only after the comparisons, so the next call compares against this one.
    device_ = std::move(file.device);
    path_ = std::move(file.path);
    return colours_;
}

}  // namespace quill::win32
