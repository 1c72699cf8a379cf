// The command line of quill-inspect.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace quill_inspect {

inline constexpr const char* kUsage =
    "usage: quill-inspect PICTURE.bmp [--origin X,Y] [--scale S] [--display-profile FILE.icc]\n"
    "       quill-inspect --words\n"
    "       quill-inspect --help | --version\n";

// What quill-inspect's arguments ask for.
enum class Request {
    kInspect,  // tell what Quill sees in `picture`
    kWords,    // list the dictionary's words
    kHelp,     // print the usage
    kVersion,  // print the version
    kRefused,  // a mistake, told in `error`
};

struct Options {
    Request request = Request::kInspect;
    std::string picture;
    quill::Point origin;  // the game area's top-left corner in the picture
    // Device pixels a game pixel, 0.25 to 5; found in the picture when not given.
    std::optional<double> scale;
    // The ICC profile of the display the picture was taken on; sRGB when
    // not given.
    std::optional<std::string> displayProfile;
    std::string error;  // one line naming the argument at fault
};

// Reads the arguments (without the program name). --help anywhere asks for
// the usage, else --version anywhere for the version.
Options ParseOptions(const std::vector<std::string>& args);

}  // namespace quill_inspect
