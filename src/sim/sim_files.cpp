/*
 * An in-memory map from path to bytes stands in for the program's folder, and every read, write,
 * move and size query goes through that one map. Each writing call first asks WriteProblem, which
 * reports a read-only folder before a locked file. Failures come back as worded strings, and an
 * empty string means success. Read reports a locked file before a missing one and counts bytes
 * only when it hands them over. Worded swaps in a test-set system message, but not-found failures
 * always keep their short words.
 */
#include "sim/sim_files.h"

namespace quill::sim {

std::string SimFiles::CreateIfMissing(const std::string& path) {
    // An existing file counts as created even in a read-only folder, because this check comes
    // before readOnly_; a locked path is not checked here.
    if (files_.contains(path)) return "";
    if (readOnly_) return Worded(FileProblem::FolderReadOnly);
    files_[path] = {};
    return "";
}

FileRead SimFiles::Read(const std::string& path, std::size_t maxBytes) {
    if (unreadable_.contains(path)) return FileRead{false, false, {}, Worded(FileProblem::FileLocked)};
    const auto it = files_.find(path);
    if (it == files_.end()) return FileRead{false, false, {}, std::string(FileProblemWords(FileProblem::FileNotFound))};
    // A file over maxBytes is reported as found and too big, with no bytes, and adds nothing to
    // bytesRead_; a file of exactly maxBytes is read.
    if (it->second.size() > maxBytes) return FileRead{true, true, {}, ""};
    bytesRead_ += it->second.size();
    return FileRead{true, false, it->second, ""};
}

std::string SimFiles::Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (std::string problem = WriteProblem(path); !problem.empty()) return problem;
    files_[path].assign(bytes.begin(), bytes.end());
    // Only Replace bumps writes_, so WriteCount leaves out appends and moves.
    ++writes_;
    return "";
}

std::string SimFiles::Worded(FileProblem problem) const {
    return systemWords_.empty() ? std::string(FileProblemWords(problem)) : systemWords_;
}

std::string SimFiles::WriteProblem(const std::string& path) const {
    if (readOnly_) return Worded(FileProblem::FolderReadOnly);
    if (unreadable_.contains(path)) return Worded(FileProblem::FileLocked);
    return "";
}

std::string SimFiles::Append(const std::string& path, std::string_view text) {
    if (std::string problem = WriteProblem(path); !problem.empty()) return problem;
    // A missing file is created by the append, since operator[] inserts an empty vector first.
    files_[path].insert(files_[path].end(), text.begin(), text.end());
    return "";
}

std::optional<std::uint64_t> SimFiles::FileSize(const std::string& path) {
    const auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second.size();
}

std::string SimFiles::MoveOver(const std::string& from, const std::string& to) {
    if (std::string problem = WriteProblem(from); !problem.empty()) return problem;
    // Both ends must be writable, so a locked target stops the move before the source is even
    // looked up.
    if (std::string problem = WriteProblem(to); !problem.empty()) return problem;
    const auto it = files_.find(from);
    if (it == files_.end()) return std::string(FileProblemWords(FileProblem::FileNotFound));
    std::vector<std::uint8_t> bytes = std::move(it->second);
    files_.erase(it);
    // Any file already at `to` is overwritten by the moved bytes.
    files_[to] = std::move(bytes);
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
