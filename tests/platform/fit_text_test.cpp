#include "platform/fit_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quill {
namespace {

TEST(FitText, ShortensToTheRoomGivenAtAWordWhereItCan) {
    struct Case {
        const char* text;
        std::size_t room;  // bytes that fit
        const char* shown;
    };
    for (const Case& c : {
             Case{"Not saved: disk is full", 40, "Not saved: disk is full"},
             Case{"Not saved: disk is full", 23, "Not saved: disk is full"},
             Case{"Not saved: disk is full", 22, "Not saved: disk is..."},
             Case{"Not saved: disk is full", 16, "Not saved:..."},
             // A word too long to keep whole is cut inside.
             Case{"Not saved: 0123456789012345678901234567", 30, "Not saved: 0123456789012345..."},
             // Never inside a character of two bytes (the middle dot).
             Case{"3 \xC2\xB7 WORD", 6, "3..."},
             Case{"Settings", 2, "..."},
         }) {
        const std::string shown = ShortenToFit(c.text, [&](std::string_view t) { return t.size() <= c.room; });
        EXPECT_EQ(shown, c.shown) << c.text << " in " << c.room;
    }
}

}  // namespace
}  // namespace quill
