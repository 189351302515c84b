// posix_files_win32.cpp: posix_files.h on Windows, over the C library's descriptors. Every path
// goes to Windows as UTF-16 through WidePath; names of devices and folders are refused before
// anything opens them; a replacement is written under a temporary name with write-through and put
// in the name's place by ReplaceFileW, or MoveFileExW for a new name, once flushed.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "platform/files/posix_files.h"
#include "platform/files/win32/wide_paths.h"

namespace files {

using win32::ErrnoOf;
using win32::NamesADevice;
using win32::Utf8Path;
using win32::WidePath;

namespace {

constexpr int TEMPORARY_NAME_ATTEMPTS = 16;
constexpr wchar_t SETTINGS_FOLDER_NAME[] = L"Morvaine";

std::atomic<unsigned> temporaryCounter{0};

DWORD AccessOf(int flags) {
    switch (flags & (O_RDONLY | O_WRONLY | O_RDWR)) {
    case O_WRONLY: return GENERIC_WRITE;
    case O_RDWR: return GENERIC_READ | GENERIC_WRITE;
    default: return GENERIC_READ;
    }
}

DWORD DispositionOf(int flags) {
    if ((flags & O_CREAT) && (flags & O_EXCL)) return CREATE_NEW;
    if (flags & O_CREAT) return (flags & O_TRUNC) ? CREATE_ALWAYS : OPEN_ALWAYS;
    return (flags & O_TRUNC) ? TRUNCATE_EXISTING : OPEN_EXISTING;
}

// A C library descriptor for an open handle, reading and writing bytes as they are; -1 (the handle
// closed) when none is left.
int DescriptorOf(HANDLE handle, int flags) {
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                             _O_BINARY | ((flags & O_WRONLY) || (flags & O_RDWR) ? 0 : _O_RDONLY));
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// Flushes what was written to fd to the disk.
bool SyncFile(int fd) {
    return FlushFileBuffers(HandleOf(fd)) != 0;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, mode_t) {
    const std::wstring wide = WidePath(path);
    if (NamesADevice(wide)) {
        errno = ENXIO;
        return -1;
    }
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
        return -1;
    }
    // A read-only file is not opened for writing, whoever the user is.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        (AccessOf(flags) & GENERIC_WRITE)) {
        errno = EACCES;
        return -1;
    }
    // A link or junction at the name is refused when the caller asks for no following.
    const bool follow = (flags & O_NOFOLLOW) == 0;
    if (!follow && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        errno = ELOOP;
        return -1;
    }
    HANDLE handle =
        CreateFileW(wide.c_str(), AccessOf(flags), FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    DispositionOf(flags),
                    FILE_ATTRIBUTE_NORMAL | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(GetLastError());
        return -1;
    }
    // Whatever the name turned out to lead to, only a file on a disk is kept open.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        errno = ENXIO;
        return -1;
    }
    return DescriptorOf(handle, flags);
}

bool BeginReplacement(const std::string& target, const struct stat*, mode_t,
                      Replacement* replacement) {
    RemoveStaleTemporaries(target);
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        std::string name = TemporaryName(target, static_cast<unsigned long>(GetCurrentProcessId()),
                                         temporaryCounter.fetch_add(1));
        // Shared with no one while it is written: a later writer's clean-up cannot remove it.
        HANDLE handle =
            CreateFileW(WidePath(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
            errno = ErrnoOf(error);
            return false;
        }
        int fd = DescriptorOf(handle, O_RDWR);
        if (fd < 0) {
            DeleteFileW(WidePath(name).c_str());
            return false;
        }
        *replacement = Replacement{fd, name, target};
        return true;
    }
    errno = EEXIST;
    return false;
}

// Windows keeps no owner to carry over that a user could set: ownerKept stays true.
bool CommitReplacement(Replacement* replacement) {
    bool ok = SyncFile(replacement->fd);
    ok = _close(replacement->fd) == 0 && ok;
    replacement->fd = -1;
    const std::wstring temporary = WidePath(replacement->temporary);
    const std::wstring target = WidePath(replacement->target);
    if (ok) {
        // ReplaceFileW keeps what the old file had (its attributes, its security); a new name,
        // or a volume where replacing is not offered, takes the file by a write-through move.
        const bool existed = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
        ok = (existed && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) ||
             MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
    if (!ok) {
        const int error = ErrnoOf(GetLastError());
        DeleteFileW(temporary.c_str());
        errno = error;
    }
    return ok;
}

void AbandonReplacement(Replacement* replacement) {
    if (replacement->fd >= 0) _close(replacement->fd);
    replacement->fd = -1;
    DeleteFileW(WidePath(replacement->temporary).c_str());
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::wstring wide = WidePath(target);
    const size_t slash = wide.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"" : wide.substr(0, slash + 1);
    const std::string base = Utf8Path(wide.substr(folder.size()));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((wide + L".tmp-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        // A live writer's temporary is open without sharing, so deleting it fails.
        if (IsTemporaryOf(Utf8Path(found.cFileName), base))
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Links on Windows need privileges most users lack: the name itself is written.
bool WrittenTarget(const std::string& path, std::string* target) {
    *target = path;
    return true;
}

bool StatPath(const std::string& path, struct stat* info) {
    const std::wstring wide = WidePath(path);
    if (NamesADevice(wide)) {
        *info = {};
        info->st_mode = S_IFCHR;
        return true;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
        errno = ErrnoOf(GetLastError());
        return false;
    }
    *info = {};
    const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    info->st_mode = static_cast<unsigned short>(folder ? S_IFDIR | 0700 : S_IFREG | 0600);
    info->st_size = static_cast<off_t>((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) |
                                       data.nFileSizeLow);
    return true;
}

bool MakeFolder(const std::string& path) {
    return CreateDirectoryW(WidePath(path).c_str(), nullptr) ||
           GetLastError() == ERROR_ALREADY_EXISTS;
}

bool LockExclusively(int fd) {
    OVERLAPPED start{};
    return LockFileEx(HandleOf(fd), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start) != 0;
}

bool HasFolderPart(const char* name) {
    for (const char* c = name; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\' || *c == ':') return true;
    return false;
}

// The settings and the data files alike: Windows keeps a program's files of the user in one folder.
std::string UserFolder(const char*, const char*, const char*) {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0') return "";
    return Utf8Path(std::wstring(appData) + L"\\" + SETTINGS_FOLDER_NAME);
}

}  // namespace files
