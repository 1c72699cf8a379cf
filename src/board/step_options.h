// The options a step of play reads once, at its start, from the settings,
// and its pace.
#pragma once

#include <cstdint>

#include "platform/checked.h"
#include "platform/random.h"

namespace quill {

struct StepOptions {
    std::int32_t speed = 100;
    std::int32_t thinkTime = 1;
    std::int32_t maxLength = 4;
    // The step's pacing delay in milliseconds (DrawStepDelay): half of it
    // before a button's click, all of it after, and after Submit.
    std::int32_t stepDelay = 0;
};

// The pacing delay drawn at the start of every step from the Speed option (0 to 100).
inline std::int32_t DrawStepDelay(Random& random, std::int32_t speed) {
    return RandomDelay(random, CheckedMul(100 - speed, 30));
}

}  // namespace quill
