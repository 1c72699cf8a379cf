// Checked arithmetic and indexing for the code of a step of play. A fault
// throws StepFault; the main tick catches it at the step boundary and the
// step ends silently. Nothing deeper catches it.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quill {

class StepFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) throw StepFault("overflow");
    return r;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
    std::int32_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) throw StepFault("overflow");
    return r;
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
    std::int32_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw StepFault("overflow");
    return r;
}

}  // namespace quill
