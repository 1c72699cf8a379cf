#include "sim/sim_files.h"

namespace quill::sim {

// Problems are worded as the Windows backend words them.

std::string SimFiles::EnsureFile(const std::string& path) {
    if (files_.contains(path)) return "";
    if (readOnly_) return "folder is read-only";
    files_[path] = {};
    return "";
}

FileRead SimFiles::ReadFile(const std::string& path) const {
    if (unreadable_.contains(path)) return FileRead{false, {}, "file is locked"};
    const auto it = files_.find(path);
    if (it == files_.end()) return FileRead{false, {}, "file not found"};
    return FileRead{true, it->second, ""};
}

std::string SimFiles::WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (readOnly_) return "folder is read-only";
    files_[path].assign(bytes.begin(), bytes.end());
    ++writes_;
    return "";
}

std::optional<std::vector<std::uint8_t>> SimFiles::Get(const std::string& path) const {
    const auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

void SimFiles::SetUnreadable(const std::string& path, bool unreadable) {
    if (unreadable) {
        unreadable_.insert(path);
    } else {
        unreadable_.erase(path);
    }
}

}  // namespace quill::sim
