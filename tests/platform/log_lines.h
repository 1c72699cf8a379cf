// Reading a play log back: its lines without their time stamps, each of
// which must be there and well formed, and every line ended by CR LF.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill::log_test {

// The event of a log line, "YYYY-MM-DD hh:mm:ss  event", or nothing when
// the line is not of that form. (Read by hand: std::regex would cost every
// test file that reads a log seconds of compiling.)
inline std::optional<std::string_view> EventOf(std::string_view line) {
    constexpr std::string_view kStamp = "dddd-dd-dd dd:dd:dd  ";
    if (line.size() <= kStamp.size()) return std::nullopt;
    for (std::size_t i = 0; i < kStamp.size(); ++i) {
        const char c = line[i];
        const bool fits = kStamp[i] == 'd' ? c >= '0' && c <= '9' : c == kStamp[i];
        if (!fits) return std::nullopt;
    }
    const std::string_view event = line.substr(kStamp.size());
    if (event.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    return event;
}

inline std::vector<std::string> LogEvents(std::string_view text) {
    std::vector<std::string> events;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "a log line without CR LF: " << text;
            break;
        }
        const std::string_view line = text.substr(0, end);
        if (const std::optional<std::string_view> event = EventOf(line)) {
            events.emplace_back(*event);
        } else {
            ADD_FAILURE() << "not a log line: " << line;
        }
        text.remove_prefix(end + 2);
    }
    return events;
}

inline std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The events of the lines that start with `kind` ("Word ", "Obstacle").
inline std::vector<std::string> EventsOf(const std::vector<std::string>& events, std::string_view kind) {
    std::vector<std::string> found;
    for (const std::string& e : events) {
        if (e.starts_with(kind)) found.push_back(e);
    }
    return found;
}

}  // namespace quill::log_test
