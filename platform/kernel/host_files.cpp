// host_files.cpp: host paths of the program's names, opens that never block, and replacements
// through a private temporary file.
#include "platform/kernel/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/common/codepage.h"

namespace kernel {

namespace {

// Attempts at a temporary name before giving up: a name is taken only by a file of the user's or
// one left by a writer that was killed.
constexpr int TEMPORARY_NAME_ATTEMPTS = 16;
constexpr char TEMPORARY_MARK[] = ".tmp-";

// Numbers the temporary files of this process; with the process id it makes their names unique.
std::atomic<unsigned> temporaryCounter{0};

int OpenRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int NotRegularError(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : ENXIO;
}

// Whether `name` is "<base>.tmp-<digits>-<digits>", the name BeginReplacement gives.
bool IsTemporaryOf(const std::string& name, const std::string& base) {
    const std::string prefix = base + TEMPORARY_MARK;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return false;
    for (size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}

void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int dir = OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

bool HostPathOf(LPCSTR name, std::string* path) {
    for (const char* c = name; *c != '\0'; ++c)
        if (!platform::Windows1252Assigned(static_cast<uint8_t>(*c))) return false;
    *path = platform::Utf8FromWindows1252(name);
    return true;
}

std::string ProgramNameOf(const std::string& path) {
    return platform::Windows1252FromUtf8(path);
}

int OpenRegularFile(const std::string& path, int flags, mode_t mode) {
    // A name that is there and no regular file is refused before it is opened at all: opening
    // some devices already does something.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        errno = NotRegularError(before.st_mode);
        return -1;
    }
    // Without blocking, in case the name changed in between: a FIFO would wait for a writer.
    int fd = OpenRetrying(path.c_str(), flags | O_NONBLOCK | O_NOCTTY, mode);
    if (fd < 0) return -1;
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno
                : S_ISREG(info.st_mode) ? 0
                                        : NotRegularError(info.st_mode);
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void IgnoreFileSizeSignal() {
    static std::once_flag ignored;
    std::call_once(ignored, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

bool BeginReplacement(const std::string& target, const struct stat* oldFile, mode_t newMode,
                      Replacement* replacement) {
    IgnoreFileSizeSignal();
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        std::string name = target + TEMPORARY_MARK + std::to_string(::getpid()) + "-" +
                           std::to_string(temporaryCounter.fetch_add(1));
        // O_EXCL also refuses a symbolic link planted at the name, wherever it points.
        int fd = OpenRetrying(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, newMode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        // A file being replaced keeps its permissions.
        if (oldFile != nullptr && ::fchmod(fd, oldFile->st_mode & 07777) != 0) {
            int error = errno;
            ::close(fd);
            ::unlink(name.c_str());
            errno = error;
            return false;
        }
        *replacement = Replacement{fd, name, target};
        return true;
    }
    errno = EEXIST;
    return false;
}

bool CommitReplacement(Replacement* replacement) {
    bool ok = ::fsync(replacement->fd) == 0;
    ok = ::close(replacement->fd) == 0 && ok;
    replacement->fd = -1;
    ok = ok && ::rename(replacement->temporary.c_str(), replacement->target.c_str()) == 0;
    if (!ok) {
        ::unlink(replacement->temporary.c_str());
        return false;
    }
    SyncFolderOf(replacement->target);
    return true;
}

void AbandonReplacement(Replacement* replacement) {
    if (replacement->fd >= 0) ::close(replacement->fd);
    replacement->fd = -1;
    ::unlink(replacement->temporary.c_str());
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string folder = path.parent_path().empty() ? "." : path.parent_path().string();
    const std::string base = path.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryOf(entry->d_name, base)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    ::closedir(dir);
}

}  // namespace kernel
