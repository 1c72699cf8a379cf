// The program keeps its texts in UTF-8; Windows takes UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace quill::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace quill::win32
