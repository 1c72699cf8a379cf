// The click log on disk: one JSON object a line, each line flushed as it is
// written, so a test reading the file while the stand-in runs sees every click.
#pragma once

#include <cstdio>
#include <string>

#include "standin/click_record.h"

namespace quill::standin_win32 {

class ClickLogFile {
public:
    ClickLogFile() = default;
    ClickLogFile(const ClickLogFile&) = delete;
    ClickLogFile& operator=(const ClickLogFile&) = delete;
    ~ClickLogFile();

    // Opens the file for appending; false when it cannot be opened.
    bool Open(const std::string& path);
    // Does nothing when no file is open.
    void Write(const standin::ClickRecord& click);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace quill::standin_win32
