// The files beside the program on Windows.
//
// Implements the Files port: the folder of the running executable, create if
// missing, read with a size limit (judged by the file's size before any byte
// is read), and replace in one step through a temporary file in the same
// folder, flushed and renamed over the old one; add to the end of a file
// (opened for each addition and closed at once, so other programs can read
// and move the file in between), its size, and a rename over another file.
// The simulated backend (sim/sim_files) keeps the files in memory: it has no
// temporary file, and its failures are switched on by tests rather than
// coming from the system. Both word failures from platform/file_problem.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace quill::win32 {

class FileStore final : public Files {
public:
    // The folder that holds the running program, ending in "\".
    std::string ProgramFolder() override;
    std::string CreateIfMissing(const std::string& path) override;
    FileRead Read(const std::string& path, std::size_t maxBytes) override;
    std::string Replace(const std::string& path, std::span<const std::uint8_t> bytes) override;
    std::string Append(const std::string& path, std::string_view text) override;
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    std::string MoveOver(const std::string& from, const std::string& to) override;
};

}  // namespace quill::win32
