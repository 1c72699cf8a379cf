#include "click_log_file.h"

namespace quill::standin_win32 {

ClickLogFile::~ClickLogFile() {
    if (file_ != nullptr) std::fclose(file_);
}

bool ClickLogFile::Open(const std::string& path) {
    // Binary: the lines end in a bare line feed, as JSON-lines readers expect.
    file_ = std::fopen(path.c_str(), "ab");
    return file_ != nullptr;
}

void ClickLogFile::Write(const standin::ClickRecord& click) {
    if (file_ == nullptr) return;
    const std::string line = standin::ClickJson(click) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace quill::standin_win32
