// What went wrong with a file beside the program, in the few plain words the
// status line and the log show ("folder is read-only"). Both file backends
// word their failures from here; a failure with no short words of its own is
// told in the system's words instead.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quill {

enum class FileProblem {
    FolderReadOnly,  // nothing may be created in the folder
    FileReadOnly,    // the file is there, but the system refuses access to it
    FileLocked,      // another program holds the file
    DiskFull,
    FolderNotFound,
    FileNotFound,
};

struct FileProblemRow {
    FileProblem problem;
    std::string_view words;
};

inline constexpr std::array<FileProblemRow, 6> kFileProblems = {{
    {FileProblem::FolderReadOnly, "folder is read-only"},
    {FileProblem::FileReadOnly, "file is read-only"},
    {FileProblem::FileLocked, "file is locked"},
    {FileProblem::DiskFull, "disk is full"},
    {FileProblem::FolderNotFound, "folder not found"},
    {FileProblem::FileNotFound, "file not found"},
}};

constexpr bool OneFileProblemRowPerProblemInOrder() {
    for (std::size_t i = 0; i < kFileProblems.size(); ++i) {
        if (static_cast<std::size_t>(kFileProblems[i].problem) != i) return false;
    }
    return static_cast<std::size_t>(FileProblem::FileNotFound) + 1 == kFileProblems.size();
}
static_assert(OneFileProblemRowPerProblemInOrder(), "one row per FileProblem, in enum order");

constexpr std::string_view FileProblemWords(FileProblem problem) {
    return kFileProblems.at(static_cast<std::size_t>(problem)).words;
}

}  // namespace quill
