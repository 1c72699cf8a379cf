// The options a step of play reads once, at its start, from the settings.
#pragma once

#include <cstdint>

namespace quill {

struct StepOptions {
    std::int32_t speed = 100;
    std::int32_t thinkTime = 1;
    std::int32_t maxLength = 4;
};

}  // namespace quill
