// The files beside the program, kept in memory so tests need no disk.
//
// Implements the Files port: the program's folder, create if missing, read
// with a size limit, replace in one step, append, size, and move over.
// Where it differs from the Windows backend (win32/file_store): there is no
// disk and no temporary file, so a replacement is whole or absent by
// construction; the failures a real folder can have are switched on by a
// test instead of coming from the system: a folder the user may not write to,
// and a file another program holds. Both backends word their problems from
// platform/file_problem.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_problem.h"
#include "platform/files.h"

namespace quill::sim {

class SimFiles final : public Files {
public:
    explicit SimFiles(std::string programFolder = "C:\\Quill\\") : programFolder_(std::move(programFolder)) {}

    // Files
    std::string ProgramFolder() override { return programFolder_; }
    std::string CreateIfMissing(const std::string& path) override;
    FileRead Read(const std::string& path, std::size_t maxBytes) override;
    std::string Replace(const std::string& path, std::span<const std::uint8_t> bytes) override;
    std::string Append(const std::string& path, std::string_view text) override;
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    std::string MoveOver(const std::string& from, const std::string& to) override;

    // Setting the scene and looking at it.
    void Put(const std::string& path, std::vector<std::uint8_t> bytes) { files_[path] = std::move(bytes); }
    void Remove(const std::string& path) { files_.erase(path); }
    std::optional<std::vector<std::uint8_t>> Get(const std::string& path) const;
    bool Exists(const std::string& path) const { return files_.contains(path); }
    const std::map<std::string, std::vector<std::uint8_t>>& All() const { return files_; }
    // Nothing can be created, replaced, added to or renamed, as in a folder
    // without write access.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // A file that cannot be opened at all ("file is locked"): not read,
    // replaced, added to or renamed, as when another program holds it.
    void SetUnreadable(const std::string& path, bool unreadable);
    // Words every failure with the system's own message instead, as the
    // Windows backend does for failures it has no short words for; those
    // messages can be long. Empty: back to the short words.
    void SetSystemWords(std::string words) { systemWords_ = std::move(words); }
    int WriteCount() const { return writes_; }  // successful replacements
    // Bytes handed to the program by reads, so a test can see that a long
    // file was judged by its size alone.
    std::size_t BytesRead() const { return bytesRead_; }

private:
    // "" or why nothing may be written to `path` now.
    std::string WriteProblem(const std::string& path) const;
    // A failure in its short words, or in the system's words when a test set them.
    std::string Worded(FileProblem problem) const;

    std::string programFolder_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::set<std::string> unreadable_;
    bool readOnly_ = false;
    std::string systemWords_;
    int writes_ = 0;
    std::size_t bytesRead_ = 0;
};

}  // namespace quill::sim
