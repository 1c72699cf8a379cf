// The files beside the program: the settings file, the desktop picture and
// the play log.
// Paths are whole paths built on the program's folder. Every problem comes
// back in a few plain words for the status line ("folder is read-only"), the
// words of platform/file_problem.h where there are such words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// What reading a file gave: its bytes, a file longer than the reader wanted
// (not read at all), or a problem.
struct FileRead {
    bool ok = false;       // the file was there and could be opened
    bool tooLong = false;  // ok, but longer than asked for: nothing was read
    std::vector<std::uint8_t> bytes;
    std::string error;  // when not ok
};

class Files {
public:
    virtual ~Files() = default;

    // The folder that holds the program (not the working directory), as the
    // system names it.
    virtual std::string ProgramFolder() = 0;
    // Creates an empty file when none is there; an existing file is left as
    // it is. "" or what went wrong.
    virtual std::string CreateIfMissing(const std::string& path) = 0;
    // Reads the whole file when it holds at most `maxBytes`; a longer one is
    // answered as too long after looking only at its size.
    virtual FileRead Read(const std::string& path, std::size_t maxBytes) = 0;
    // Replaces the file (or creates it) in one step: the new bytes go to a
    // temporary file beside it, flushed, which is then renamed over it. On
    // any failure the old file stays whole and no temporary file is left.
    // "" or what went wrong.
    virtual std::string Replace(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
    // Adds the text at the end of the file, creating the file when it is
    // missing. "" or what went wrong.
    virtual std::string Append(const std::string& path, std::string_view text) = 0;
    // The file's size in bytes; nothing when there is no such file.
    virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;
    // Gives the file at `from` the name `to`, replacing a file of that name.
    // "" or what went wrong; on a failure both files stay as they were.
    virtual std::string MoveOver(const std::string& from, const std::string& to) = 0;
};

}  // namespace quill
