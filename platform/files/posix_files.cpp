// posix_files.cpp: opens that never block, the file a name writes into, and replacements through
// a private temporary file that its writer keeps locked.
#include "platform/files/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/files/replacing_writer.h"

namespace files {

namespace {

// Attempts at a temporary name before giving up: a name is taken only by a file of the user's or
// one left by a writer that was killed.
constexpr int TEMPORARY_NAME_ATTEMPTS = 16;
constexpr char TEMPORARY_MARK[] = ".tmp-";  // as temporary_names.cpp names them
// The settings folder and any folder above it that is missing are private to the user.
constexpr mode_t SETTINGS_FOLDER_MODE = 0700;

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

// The process id in a temporary's name, "<base>.tmp-<pid>-<counter>"; 0 when there is none.
pid_t WriterOf(const std::string& name, const std::string& base) {
    const size_t start = base.size() + sizeof TEMPORARY_MARK - 1;
    return static_cast<pid_t>(std::strtol(name.c_str() + start, nullptr, 10));
}

// Whether the process that wrote a temporary has ended. A process that cannot be asked (another
// user's, or where the system has no such question) counts as running.
bool WriterEnded(pid_t writer) {
    if (writer <= 0 || writer == ::getpid()) return false;
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int dir = OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// Gives the new file the old one's owner and group, as far as the system lets this user; answers
// whether both are kept.
bool KeepOwner(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return true;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return true;
    // A member of the old file's group may give the file that group, though not the owner.
    if (now.st_gid != old.st_gid) ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    return false;
}

}  // namespace

void IgnoreFileSizeSignal() {
    static std::once_flag ignored;
    std::call_once(ignored, [] { ::signal(SIGXFSZ, SIG_IGN); });
}

int OpenRegularFile(const std::string& path, int flags, mode_t mode) {
    // A name that is there and no regular file is refused before it is opened at all: opening
    // some devices already does something.
    struct stat before {};
    const bool follow = (flags & O_NOFOLLOW) == 0;
    if ((follow ? ::stat(path.c_str(), &before) : ::lstat(path.c_str(), &before)) == 0 &&
        !S_ISREG(before.st_mode)) {
        errno = S_ISLNK(before.st_mode) ? ELOOP : NotRegularError(before.st_mode);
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

bool WrittenTarget(const std::string& path, std::string* target) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        *target = path;
        return true;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return false;
    *target = resolved;
    std::free(resolved);
    return true;
}

bool TakeStaleTemporary(int dir, const std::string& name, const std::string& base, int* fd) {
    if (!IsTemporaryOf(name, base) || !WriterEnded(WriterOf(name, base))) return false;
    // Its writer holds the lock from the moment it makes it until it is renamed or removed.
    int opened =
        ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) return false;
    struct stat info {
    }, named{};
    if (::fstat(opened, &info) == 0 && S_ISREG(info.st_mode) &&
        ::flock(opened, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_ino == info.st_ino && named.st_dev == info.st_dev) {
        *fd = opened;
        return true;
    }
    ::close(opened);
    return false;
}

bool LockWithin(int fd, int operation, int waitMs) {
    constexpr int POLL_MS = 10;
    for (int waited = 0;; waited += POLL_MS) {
        if (::flock(fd, operation | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (waited >= waitMs) {
            errno = EWOULDBLOCK;
            return false;
        }
        ::usleep(POLL_MS * 1000);
    }
}

bool BeginReplacement(const std::string& target, const struct stat* oldFile, mode_t newMode,
                      Replacement* replacement) {
    IgnoreFileSizeSignal();
    RemoveStaleTemporaries(target);
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        std::string name = TemporaryName(target, static_cast<unsigned long>(::getpid()),
                                         temporaryCounter.fetch_add(1));
        // O_EXCL also refuses a symbolic link planted at the name, wherever it points.
        int fd = OpenRetrying(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, newMode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        bool ownerKept = true;
        int error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        // A file being replaced keeps its owner, group and permissions (set last: a change of
        // owner clears the set-user-id bits).
        if (error == 0 && oldFile != nullptr) {
            ownerKept = KeepOwner(fd, *oldFile);
            if (::fchmod(fd, oldFile->st_mode & 07777) != 0) error = errno;
        }
        if (error != 0) {
            ::close(fd);
            ::unlink(name.c_str());
            errno = error;
            return false;
        }
        *replacement = Replacement{fd, name, target, ownerKept};
        return true;
    }
    errno = EEXIST;
    return false;
}

bool CommitReplacement(Replacement* replacement) {
    // Renamed while still open, and so locked: no other writer takes it for a killed one's.
    bool ok = ::fsync(replacement->fd) == 0 &&
              ::rename(replacement->temporary.c_str(), replacement->target.c_str()) == 0;
    if (!ok) {
        int error = errno;
        AbandonReplacement(replacement);
        errno = error;
        return false;
    }
    SyncFolderOf(replacement->target);
    // The bytes are on the disk and in place: what closing says no longer matters.
    ::close(replacement->fd);
    replacement->fd = -1;
    return true;
}

void AbandonReplacement(Replacement* replacement) {
    // Removed before it is closed, while its lock still marks it as a live writer's.
    ::unlink(replacement->temporary.c_str());
    if (replacement->fd >= 0) ::close(replacement->fd);
    replacement->fd = -1;
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string folder = path.parent_path().empty() ? "." : path.parent_path().string();
    const std::string base = path.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        int stale = -1;
        if (!TakeStaleTemporary(::dirfd(dir), entry->d_name, base, &stale)) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(stale);
    }
    ::closedir(dir);
}

bool StatPath(const std::string& path, struct stat* info) {
    return ::stat(path.c_str(), info) == 0;
}

bool MakeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), SETTINGS_FOLDER_MODE) == 0 || errno == EEXIST;
}

bool LockExclusively(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool HasFolderPart(const char* name) {
    return std::strchr(name, '/') != nullptr;
}

std::string UserFolder(const char* variable, const char* underHome, const char* name) {
    // A relative base folder is not valid and is ignored, as the base-directory rules say.
    const char* base = std::getenv(variable);
    if (base != nullptr && base[0] == '/') return (std::filesystem::path(base) / name).string();
    // A relative HOME is ignored in the same way: no file lands under the current folder.
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] != '/') return "";
    return (std::filesystem::path(home) / underHome / name).string();
}

}  // namespace files
