#pragma once

#include <cstdint>
#include <string>

namespace quill {

// Seconds as m:ss, or h:mm:ss from an hour on.
std::string TimeText(std::int32_t seconds);

}  // namespace quill
