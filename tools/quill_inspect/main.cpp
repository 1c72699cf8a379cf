// quill-inspect: what Quill would see in a saved desktop picture.
//
//   quill-inspect PICTURE.bmp [--origin X,Y] [--scale S] [--display-profile FILE.icc]
//                                              one JSON object on stdout
//   quill-inspect --words                      the dictionary's words of 3+ tiles
//   quill-inspect --help | --version
//
// Exit code 0 on success, 2 for bad arguments (one line naming the argument,
// then the usage, on standard error) or a picture it cannot read.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_inspection.h"
#include "board/longest_word.h"
#include "options.h"
#include "screen/color_model.h"
#include "screen/expected_colours.h"
#include "words/word_list.h"

namespace {

constexpr int kFailed = 2;

quill::WordList BuiltInWords() {
    quill::WordList words;
    words.ExpandWords(quill::BuiltInWordText(), quill::TwoLetterWords());
    return words;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;  // a folder reads as nothing
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

int PrintWords() {
    const quill::WordList words = BuiltInWords();
    for (std::string_view word : quill::WordsOf(words, 3)) std::cout << word << '\n';
    return 0;
}

int Inspect(const quill_inspect::Options& options) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(options.picture);
    if (!bytes) {
        std::cerr << "quill-inspect: " << options.picture << ": cannot be read\n";
        return kFailed;
    }
    // A profile the browser would not use leaves the colours sRGB's, and
    // the answer says which colours it read in.
    quill::ColorModel colours;
    if (options.displayProfile) {
        const std::optional<std::vector<std::uint8_t>> profile = ReadWholeFile(*options.displayProfile);
        if (!profile) {
            std::cerr << "quill-inspect: " << *options.displayProfile << ": cannot be read\n";
            return kFailed;
        }
        if (const std::optional<quill::DisplayProfile> read = quill::ReadDisplayProfile(*profile)) {
            colours = quill::ColorModel(*read);
        }
    }
    const quill::WordList words = BuiltInWords();
    const quill::LongestWordFinder finder(words);
    const quill::ExpectedColours expected(colours);
    const quill::InspectOutcome outcome =
        quill::InspectPicture(*bytes, options.origin, options.scale, expected, finder);
    if (!outcome.ok) {
        std::cerr << "quill-inspect: " << options.picture << ": " << outcome.text << '\n';
        return kFailed;
    }
    std::cout << outcome.text << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using quill_inspect::Request;
    const quill_inspect::Options options = quill_inspect::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.request) {
        case Request::kHelp:
            std::cout << quill_inspect::kUsage;
            return 0;
        case Request::kVersion:
            std::cout << "quill-inspect " << QUILL_VERSION << '\n';
            return 0;
        case Request::kRefused:
            std::cerr << "quill-inspect: " << options.error << '\n' << quill_inspect::kUsage;
            return kFailed;
        case Request::kWords:
            return PrintWords();
        case Request::kInspect:
            break;
    }
    return Inspect(options);
}
