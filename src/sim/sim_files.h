// The files beside the program, kept in memory so tests need no disk, with
// the failures a real folder can have: a folder the user may not write to,
// and a file that cannot be read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace quill::sim {

class SimFiles {
public:
    // What the Shell port asks for.
    std::string EnsureFile(const std::string& path);
    FileRead ReadFile(const std::string& path) const;
    std::string WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

    // Setting the scene and looking at it.
    void Put(const std::string& path, std::vector<std::uint8_t> bytes) { files_[path] = std::move(bytes); }
    void Remove(const std::string& path) { files_.erase(path); }
    std::optional<std::vector<std::uint8_t>> Get(const std::string& path) const;
    bool Exists(const std::string& path) const { return files_.contains(path); }
    const std::map<std::string, std::vector<std::uint8_t>>& All() const { return files_; }
    // Nothing can be created or replaced, as in a folder without write access.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void SetUnreadable(const std::string& path, bool unreadable);
    int WriteCount() const { return writes_; }  // successful writes

private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::set<std::string> unreadable_;
    bool readOnly_ = false;
    int writes_ = 0;
};

}  // namespace quill::sim
