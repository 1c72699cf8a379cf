#include "platform/fit_text.h"

namespace quill {
namespace {

// A byte that continues a character begun by an earlier byte (UTF-8).
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string Cut(std::string_view text, std::size_t length) {
    std::string shortened(text.substr(0, length));
    while (!shortened.empty() && shortened.back() == ' ') shortened.pop_back();
    return shortened + std::string(kEllipsis);
}

}  // namespace

std::string ShortenToFit(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    if (fits(text)) return std::string(text);
    // Longer starts never fit better than shorter ones, so the longest that
    // fits is found by halving.
    std::size_t fitting = 0;
    std::size_t tooLong = text.size();
    while (tooLong - fitting > 1) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        if (fits(Cut(text, middle))) {
            fitting = middle;
        } else {
            tooLong = middle;
        }
    }
    while (fitting > 0 && fitting < text.size() && ContinuesCharacter(text[fitting])) --fitting;
    // Cutting after a whole word reads better, unless that throws away much.
    const std::size_t space = text.substr(0, fitting + 1).rfind(' ');
    if (space != std::string_view::npos && space > 0 && fitting - space < 12) fitting = space;
    return Cut(text, fitting);
}

}  // namespace quill
