/*
 * Writes a count of seconds as clock text for display, hours shown only from 3600 seconds on.
 */
#include "platform/time_text.h"

namespace quill {
namespace {

std::string TwoDigits(std::int32_t n) {
    // A zero in front, then the last two characters: 7 becomes "07", 42 stays "42".
    const std::string text = "0" + std::to_string(n);
    return text.substr(text.size() - 2);
}

}  // namespace

std::string TimeText(std::int32_t seconds) {
    const std::int32_t h = seconds / 3600;
    const std::int32_t m = (seconds % 3600) / 60;
    const std::int32_t s = seconds % 60;
    // Below an hour the minutes stay unpadded: 125 seconds gives "2:05".
    if (h <= 0) return std::to_string(m) + ":" + TwoDigits(s);
    return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace quill
