// Whole decimal numbers typed on a command line: digits only (a minus sign
// where the type is signed), the whole text, inside [min, max].
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quill {

template <typename T>
std::optional<T> ParseWhole(std::string_view text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace quill
