// The files beside the program: created, read whole, and replaced in one
// step. Errors come back in a few plain words for the status line.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/shell.h"

namespace quill::win32 {

// The folder that holds the running program, ending in "\".
std::string ProgramFolder();
std::string EnsureFile(const std::string& path);
FileRead ReadWholeFile(const std::string& path);
std::string WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quill::win32
