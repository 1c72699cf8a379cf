/*
 * Builds one click's JSON log line by hand, passing each text field through JsonString.
 */
#include "standin/click_record.h"

#include "platform/json.h"

namespace quill::standin {

std::string ClickJson(const ClickRecord& click) {
    // A missing hit is written as null; "word" and "accepted" are only ever written together, and
    // only when a word exists.
    return "{\"x\": " + std::to_string(click.x) + ", \"y\": " + std::to_string(click.y) +
           ", \"screen\": " + JsonString(click.screen) +
           ", \"hit\": " + (click.hit ? JsonString(*click.hit) : std::string("null")) +
           (click.word
                ? ", \"word\": " + JsonString(*click.word) + ", \"accepted\": " + (click.accepted ? "true" : "false")
                : std::string()) +
           "}";
}

}  // namespace quill::standin
