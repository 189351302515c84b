// wide_paths.cpp: host paths as Windows paths, the names of Windows' devices, and Windows' errors
// as errno values.
#include "platform/files/win32/wide_paths.h"

#include <windows.h>

#include <array>
#include <cerrno>
#include <cwctype>

namespace files::win32 {

std::wstring WidePath(const std::string& path) {
    if (path.empty()) return std::wstring();
    int length =
        MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                        length);
    return wide;
}

std::string Utf8Path(const std::wstring& path) {
    if (path.empty()) return std::string();
    int length = WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

int ErrnoOf(unsigned long error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_NAME: return ENOENT;
    default: return EACCES;
    }
}

bool NamesADevice(const std::wstring& path) {
    if (path.size() >= 4 && (path[0] == L'\\' || path[0] == L'/') &&
        (path[1] == L'\\' || path[1] == L'/') && (path[2] == L'.' || path[2] == L'?'))
        return true;
    size_t start = path.find_last_of(L"\\/:");
    std::wstring last = path.substr(start == std::wstring::npos ? 0 : start + 1);
    last = last.substr(0, last.find(L'.'));
    while (!last.empty() && (last.back() == L' '))
        last.pop_back();
    for (wchar_t& c : last)
        c = static_cast<wchar_t>(std::towupper(c));
    static constexpr std::array<const wchar_t*, 6> plain = {L"CON", L"PRN",    L"AUX",
                                                            L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* name : plain)
        if (last == name) return true;
    if (last.size() == 4 && (last.compare(0, 3, L"COM") == 0 || last.compare(0, 3, L"LPT") == 0))
        return last[3] >= L'0' && last[3] <= L'9';
    return false;
}

}  // namespace files::win32
