// Reading a play log back: its lines without their time stamps, each of
// which must be there and well formed, and every line ended by CR LF.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace quill::log_test {

inline std::vector<std::string> LogEvents(std::string_view text) {
    static const std::regex kLine(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d  ([^\r\n]+))");
    std::vector<std::string> events;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "a log line without CR LF: " << text;
            break;
        }
        const std::string line(text.substr(0, end));
        std::smatch match;
        if (std::regex_match(line, match, kLine)) {
            events.push_back(match[1].str());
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
