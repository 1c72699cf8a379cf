#include "standin/click_record.h"

#include <cstdio>

namespace quill::standin {
namespace {

std::string JsonString(const std::string& text) {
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

}  // namespace

std::string ClickJson(const ClickRecord& click) {
    return "{\"x\": " + std::to_string(click.x) + ", \"y\": " + std::to_string(click.y) +
           ", \"screen\": " + JsonString(click.screen) +
           ", \"hit\": " + (click.hit ? JsonString(*click.hit) : std::string("null")) +
           (click.word
                ? ", \"word\": " + JsonString(*click.word) + ", \"accepted\": " + (click.accepted ? "true" : "false")
                : std::string()) +
           "}";
}

}  // namespace quill::standin
