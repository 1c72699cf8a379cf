/*
 * Performs the program's file operations through Win32, widening the narrow paths for each call.
 * Each operation returns a user's wording of any failure and an empty string on success; Read
 * carries this in a FileRead instead. Problem maps common error codes to fixed FileProblem wording
 * and falls back to the system's own message. Replace writes a temporary file in the target's
 * folder and renames it over the target, so a reader sees either the old contents or the whole new
 * ones.
 */
#include "win32/file_store.h"

#include <windows.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/file_problem.h"
#include "win32/handles.h"
#include "win32/unicode.h"

namespace quill::win32 {
namespace {

std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // The system allocates the buffer, so the buffer's address is passed in its place, and the
    // buffer is freed with LocalFree.
    std::wstring text = length != 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) LocalFree(buffer);
    // Trailing line ends, full stops and spaces are dropped: "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!text.empty() &&
           (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.' || text.back() == L' '))
        text.pop_back();
    // A code N with no message text gives "error N".
    if (text.empty()) return "error " + std::to_string(error);
    return Narrow(text);
}

// What went wrong, in the words a user understands. `creating` tells a
// refusal to create a file (the folder) from a refusal to replace one.
std::string Problem(DWORD error, bool creating) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return std::string(FileProblemWords(creating ? FileProblem::FolderReadOnly : FileProblem::FileReadOnly));
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return std::string(FileProblemWords(FileProblem::FileLocked));
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::string(FileProblemWords(FileProblem::DiskFull));
        case ERROR_PATH_NOT_FOUND:
            return std::string(FileProblemWords(FileProblem::FolderNotFound));
        default:
            return SystemText(error);
    }
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    // With no separator the folder is the current one: "a.txt" gives ".", and C:\d\a.txt gives
    // C:\d.
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // Writing at most 1 MiB at a time keeps the count within a DWORD. A write of zero bytes
        // counts as failure, so the loop cannot spin.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

}  // namespace

std::string FileStore::ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return ".\\";
        // A result as long as the buffer means the name was cut short.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // a long path was cut short: ask again with more room
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    std::string folder = Narrow(slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1));
    // The folder always ends in a backslash, so a file name can be appended to it directly; a name
    // with no separator gives a lone backslash.
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

std::string FileStore::CreateIfMissing(const std::string& path) {
    // Reading access is enough to create a file, and it lets an existing
    // read-only file count as present.
    const KernelHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // A failure here is worded as the folder's refusal.
    if (!file.valid()) return Problem(GetLastError(), true);
    return {};
}

FileRead FileStore::Read(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    const KernelHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        result.error = Problem(GetLastError(), false);
        return result;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        result.error = Problem(GetLastError(), false);
        return result;
    }
    // ok is set before the size check, so an oversized file still reads as ok, with tooLong set
    // and no bytes.
    result.ok = true;
    if (static_cast<ULONGLONG>(size.QuadPart) > maxBytes) {
        result.tooLong = true;  // judged by its size: not a byte is read
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(result.bytes.size() - done, 1u << 20));
        if (!::ReadFile(file.get(), result.bytes.data() + done, want, &got, nullptr)) {
            // A failed read discards everything read so far and turns ok back off.
            result.ok = false;
            result.bytes.clear();
            result.error = Problem(GetLastError(), false);
            return result;
        }
        if (got == 0) break;  // the file shrank while we read it
        done += got;
    }
    // Trims the bytes to what was actually read, in case the file shrank.
    result.bytes.resize(done);
    return result;
}

std::string FileStore::Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::wstring target = Widen(path);
    // The temporary file sits in the same folder, so the final rename never
    // crosses a volume and either happens whole or not at all.
    wchar_t temp[MAX_PATH + 1]{};
    // With zero as its unique number, the call also creates the empty temporary file. Its failure
    // is worded as the folder's refusal.
    if (GetTempFileNameW(FolderOf(target).c_str(), L"qul", 0, temp) == 0) return Problem(GetLastError(), true);

    std::string problem;
    {
        // The temporary file is opened without sharing and truncated, so nothing else writes into
        // it meanwhile.
        KernelHandle file(CreateFileW(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) {
            problem = Problem(GetLastError(), true);
        } else if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get())) {
            problem = Problem(GetLastError(), true);
        } else if (!file.Close()) {
            problem = Problem(GetLastError(), true);
        }
    }
    // Write-through makes the rename return only once it is on disk. A failure here is worded as a
    // refusal to replace.
    if (problem.empty() && !MoveFileExW(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        problem = Problem(GetLastError(), false);
    }
    // On any failure the temporary file is removed, and the target is left as it was.
    if (!problem.empty()) DeleteFileW(temp);
    return problem;
}

std::string FileStore::Append(const std::string& path, std::string_view text) {
    // FILE_APPEND_DATA alone: every write goes to the end, wherever another
    // program left the file. Sharing lets a viewer keep the file open.
    const KernelHandle file(CreateFileW(Widen(path).c_str(), FILE_APPEND_DATA,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        return Problem(error, !FileSize(path).has_value());  // no file yet: the folder refused it
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!WriteAll(file.get(), std::span<const std::uint8_t>(bytes, text.size()))) return Problem(GetLastError(), false);
    return {};
}

std::optional<std::uint64_t> FileStore::FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::string FileStore::MoveOver(const std::string& from, const std::string& to) {
    // Replaces an existing target, but without the write-through that Replace asks for.
    if (!MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return Problem(GetLastError(), false);
    }
    return {};
}

}  // namespace quill::win32
