// Text as a JSON string, for the tools' and the stand-in's one-line records:
// quotes and backslashes escaped, control characters written as \u00XX.
// Bytes from 0x80 up pass through, so UTF-8 stays UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quill {

inline std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace quill
