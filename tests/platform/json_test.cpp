#include "platform/json.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

TEST(JsonString, EscapesQuotesBackslashesAndEveryControlCharacter) {
    const struct {
        // A string_view lets the NUL case keep its length of 2.
        std::string_view text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"No \"Submit\"", R"("No \"Submit\"")"},
        {"C:\\Quill\\Quill.bmp", R"("C:\\Quill\\Quill.bmp")"},
        {"line\nnext\ttab\r", R"("line\u000anext\u0009tab\u000d")"},
        {std::string_view("\x00\x1f", 2), R"("\u0000\u001f")"},
        {"\xC2\xB7 CAT \xC2\xB7", "\"\xC2\xB7 CAT \xC2\xB7\""},  // UTF-8 passes through
        {"\x7f", "\"\x7f\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

}  // namespace
}  // namespace quill
