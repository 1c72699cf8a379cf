// Numbers typed on a command line: whole ones (digits only, a minus sign
// where the type is signed) and plain decimals (digits and one point), the
// whole text, inside [min, max].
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

inline std::optional<double> ParseDecimal(std::string_view text, double min, double max) {
    if (text.empty() || text.size() > 16 || text.find_first_not_of("0123456789.") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value >= min && value <= max)) return std::nullopt;
    return value;
}

}  // namespace quill
