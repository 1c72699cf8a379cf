/*
 * Checks that TimeText writes m:ss below an hour and h:mm:ss from 3600 seconds on, e.g. 3661 gives
 * "1:01:01".
 */
#include "platform/time_text.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

TEST(TimeTextTest, MinutesAndSecondsThenHours) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "0:00"},       {59, "0:59"},      {60, "1:00"},        {3599, "59:59"},
        {3600, "1:00:00"}, {3661, "1:01:01"}, {36000, "10:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace quill
