// The command line of quill-inspect.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace quill_inspect {

inline constexpr const char* kUsage =
    "usage: quill-inspect PICTURE.bmp [--origin X,Y]\n"
    "       quill-inspect --words\n";

struct Options {
    bool listWords = false;
    std::string picture;
    quill::Point origin;  // the game area's top-left corner in the picture
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

}  // namespace quill_inspect
