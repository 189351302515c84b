// in_place_write.cpp: files written in place under a lock, their old bytes journalled first in the
// settings folder and put back after a writer was killed.
#include "platform/kernel/in_place_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/kernel/kernel_internal.h"
#include "platform/kernel/profile_store.h"

namespace kernel {

namespace {

// The journals' folder inside the settings folder.
constexpr const char* JOURNAL_FOLDER_NAME = "unfinished-writes";
constexpr mode_t JOURNAL_MODE = 0600;
// How long a writer waits for another copy of the program writing the same file.
constexpr int WRITER_WAIT_MS = 3000;
constexpr size_t COPY_CHUNK_BYTES = 64 * 1024;

std::string JournalFolder() {
    const std::string settings = ProfileDirectory();
    return settings.empty() ? "" : (std::filesystem::path(settings) / JOURNAL_FOLDER_NAME).string();
}

// A file's journals are named after its device and inode, which stay while it is written in place.
std::string JournalBase(const struct stat& file) {
    return std::to_string(file.st_dev) + "-" + std::to_string(file.st_ino);
}

std::string RealPathOf(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string real = resolved;
    std::free(resolved);
    return real;
}

bool WriteAllAt(int fd, const char* bytes, size_t count, off_t at) {
    for (size_t done = 0; done < count;) {
        ssize_t put = ::pwrite(fd, bytes + done, count - done, at + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Copies `from`, from its byte `fromStart` to its end, into `to` from its byte `toStart`; answers
// the bytes copied, or -1 on a failure.
off_t CopyBytes(int from, off_t fromStart, int to, off_t toStart) {
    std::vector<char> chunk(COPY_CHUNK_BYTES);
    off_t copied = 0;
    for (;;) {
        ssize_t got = ::pread(from, chunk.data(), chunk.size(), fromStart + copied);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) return copied;
        if (!WriteAllAt(to, chunk.data(), static_cast<size_t>(got), toStart + copied)) return -1;
        copied += got;
    }
}

// A journal is the old file's length on a line, the path it was written by and a zero byte, then
// the old bytes; it is whole once it is that long.
struct JournalHeader {
    off_t start = 0;  // where the old bytes begin
    std::string path;
};

// Reads a journal's header; false when the journal is not whole.
bool ReadHeader(int journal, JournalHeader* header) {
    char text[PATH_MAX + 32];
    ssize_t got = ::pread(journal, text, sizeof text, 0);
    struct stat info {};
    if (got <= 0 || ::fstat(journal, &info) != 0) return false;
    const std::string bytes(text, static_cast<size_t>(got));
    const size_t lineEnd = bytes.find('\n');
    const size_t pathEnd = bytes.find('\0', lineEnd == std::string::npos ? 0 : lineEnd);
    if (lineEnd == std::string::npos || pathEnd == std::string::npos) return false;
    char* end = nullptr;
    const long long length = std::strtoll(bytes.c_str(), &end, 10);
    if (end != bytes.c_str() + lineEnd || lineEnd == 0 || length < 0) return false;
    header->path = bytes.substr(lineEnd + 1, pathEnd - lineEnd - 1);
    header->start = static_cast<off_t>(pathEnd + 1);
    return info.st_size == header->start + length;
}

// Makes the file at fd hold the old bytes of the journal again, flushed to the disk.
bool PutBack(int journal, off_t start, int fd) {
    off_t length = CopyBytes(journal, start, fd, 0);
    return length >= 0 && ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0;
}

// With the file at fd locked: puts back the old bytes of every journal of it whose writer is gone,
// and removes those journals (one that is not whole was left before the file was touched).
void RestoreLocked(int fd, const std::string& folder, const std::string& base) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        int journal = -1;
        if (!files::TakeStaleTemporary(::dirfd(dir), entry->d_name, base, &journal)) continue;
        JournalHeader header;
        if (!ReadHeader(journal, &header) || PutBack(journal, header.start, fd))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(journal);
    }
    ::closedir(dir);
}

// Whether `folder` holds a journal of `base` whose writer is gone, so that most opens look no
// further, and none waits for a live writer's lock.
bool HasStaleJournal(const std::string& folder, const std::string& base) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        int journal = -1;
        if (!files::TakeStaleTemporary(::dirfd(dir), entry->d_name, base, &journal)) continue;
        ::close(journal);
        found = true;
    }
    ::closedir(dir);
    return found;
}

bool SyncFolder(const std::string& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}

// Copies the file's bytes to the new journal, behind its header, and flushes it to the disk.
bool Journal(int fd, const struct stat& file, const std::string& path,
             const files::Replacement& journal, const std::string& folder) {
    std::string header = std::to_string(file.st_size) + "\n" + path;
    header += '\0';
    if (!WriteAllAt(journal.fd, header.data(), header.size(), 0)) return false;
    // The file cannot have grown meanwhile: it is locked, and its other writers lock it too.
    const off_t copied = CopyBytes(fd, 0, journal.fd, static_cast<off_t>(header.size()));
    if (copied != file.st_size) {
        if (copied >= 0) errno = EAGAIN;
        return false;
    }
    return ::fsync(journal.fd) == 0 && SyncFolder(folder);
}

// Once a process: every journal whose writer is gone is put back by the path it names, or removed
// when that path no longer holds its file (it was removed or replaced since), so that no journal
// outlives its file and none is ever put into another file that took its inode.
void SweepJournals(const std::string& folder) {
    static std::string swept;
    if (folder.empty() || folder == swept) return;
    swept = folder;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const size_t mark = name.find(".tmp-");
        int journal = -1;
        if (mark == std::string::npos ||
            !files::TakeStaleTemporary(::dirfd(dir), name, name.substr(0, mark), &journal))
            continue;
        JournalHeader header;
        struct stat named {};
        bool keep = false;
        if (ReadHeader(journal, &header) && ::stat(header.path.c_str(), &named) == 0 &&
            JournalBase(named) == name.substr(0, mark)) {
            int fd = files::OpenRegularFile(header.path, O_RDWR);
            struct stat opened {};
            // Put back under the file's lock; when that cannot be done now, it stays for later.
            keep = fd < 0 || ::fstat(fd, &opened) != 0 ||
                   JournalBase(opened) != JournalBase(named) ||
                   !files::LockWithin(fd, LOCK_EX, WRITER_WAIT_MS) ||
                   !PutBack(journal, header.start, fd);
            if (fd >= 0) ::close(fd);
        }
        if (!keep) ::unlinkat(::dirfd(dir), name.c_str(), 0);
        ::close(journal);
    }
    ::closedir(dir);
}

}  // namespace

bool BeginInPlaceWrite(int fd, const std::string& path, InPlaceWrite* write) {
    if (!files::LockWithin(fd, LOCK_EX, WRITER_WAIT_MS)) return false;
    const std::string folder = JournalFolder();
    struct stat file {};
    int error = 0;
    files::Replacement journal;
    if (folder.empty()) {
        error = ENOENT;
    } else if (::fstat(fd, &file) != 0 || !CreatePrivateFolders(folder)) {
        error = errno;
    } else {
        RestoreLocked(fd, folder, JournalBase(file));
        if (::fstat(fd, &file) != 0 ||
            !files::BeginReplacement((std::filesystem::path(folder) / JournalBase(file)).string(),
                                     nullptr, JOURNAL_MODE, &journal)) {
            error = errno;
        } else if (!Journal(fd, file, RealPathOf(path), journal, folder) ||
                   ::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
            error = errno != 0 ? errno : EIO;
            files::AbandonReplacement(&journal);
        }
    }
    if (error != 0) {
        ::flock(fd, LOCK_UN);
        errno = error;
        return false;
    }
    write->fd = fd;
    write->journal = journal;
    return true;
}

bool FinishInPlaceWrite(InPlaceWrite* write, bool complete) {
    const bool written = complete && ::fsync(write->fd) == 0;
    JournalHeader header;
    if (written || (ReadHeader(write->journal.fd, &header) &&
                    PutBack(write->journal.fd, header.start, write->fd))) {
        files::AbandonReplacement(&write->journal);
    } else {
        // The old bytes could not be put back: the journal stays, and the next open of the file
        // tries again.
        ::close(write->journal.fd);
    }
    ::close(write->fd);
    *write = InPlaceWrite{};
    return written;
}

void RestoreKilledInPlaceWrite(const std::string& path) {
    const std::string folder = JournalFolder();
    SweepJournals(folder);
    struct stat named {};
    if (folder.empty() || ::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
        !HasStaleJournal(folder, JournalBase(named)))
        return;
    int fd = files::OpenRegularFile(path, O_RDWR);
    if (fd < 0) return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && JournalBase(opened) == JournalBase(named) &&
        files::LockWithin(fd, LOCK_EX, WRITER_WAIT_MS))
        RestoreLocked(fd, folder, JournalBase(opened));
    ::close(fd);
}

}  // namespace kernel
