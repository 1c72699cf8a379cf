/*
 * Converts text between the UTF-8 the program keeps and the UTF-16 Windows takes, each time asking
 * first for the converted length, then filling a string of exactly that size.
 */
#include "win32/unicode.h"

#include <windows.h>

#include <climits>

namespace quill::win32 {

std::wstring Widen(std::string_view utf8) {
    // The API takes lengths as int, so longer text cannot be passed; it and empty text both give
    // an empty string.
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    const int size = static_cast<int>(utf8.size());
    // A length is passed rather than -1, so no terminating zero is counted or written.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
    return out;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty() || utf16.size() > INT_MAX) return {};
    const int size = static_cast<int>(utf16.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace quill::win32
