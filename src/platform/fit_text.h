// Shortening a text to the room a label has: both desktop backends show the
// status line through this, each with its own measure of what fits.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quill {

// What a shortened text ends with.
inline constexpr std::string_view kEllipsis = "...";

// `text` itself when it fits; otherwise its longest start that fits with
// "..." after it, cut after a whole word when the last space is not too far
// back, and never inside a character of several bytes. "..." alone when not
// even one character fits.
std::string ShortenToFit(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace quill
