// A settings file to put beside the program in a test: code 255 everywhere
// (a new store) except the given bytes, at positions counted from 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace quill::sim {

inline constexpr const char* kSettingsPath = "C:\\Quill\\Hollowbright.sav";

inline std::vector<std::uint8_t> SettingsFile(std::initializer_list<std::pair<int, int>> bytesAt,
                                              std::size_t size = 1024) {
    std::vector<std::uint8_t> file(size, 255);
    for (const auto& [position, value] : bytesAt)
        file.at(static_cast<std::size_t>(position - 1)) = static_cast<std::uint8_t>(value);
    return file;
}

}  // namespace quill::sim
