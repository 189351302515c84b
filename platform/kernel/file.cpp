// file.cpp: DOS-style file handles over the host's files: OpenFile, _lread, _lwrite, _llseek,
// _lclose. The descriptors are the C library's; platform/files opens and replaces them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "platform/files/posix_files.h"
#include "platform/files/replacing_writer.h"
#include "platform/kernel/host_files.h"
#include "platform/kernel/in_place_write.h"
#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"

namespace {

// DOS kept handles 0 to 4 for its standard devices, so a file handle was never 0; ours start at
// the same number, which keeps any check of a handle against 0 meaningful.
constexpr HFILE FIRST_FILE_HANDLE = 5;
// Files open at once; one more open fails with DOS error 4.
constexpr int MAX_OPEN_FILES = 64;
constexpr BYTE OFSTRUCT_BYTES = 136;
// Mode 0644 before the umask, as any program creates a document.
constexpr mode_t CREATED_FILE_MODE = 0644;

// The DOS error codes OpenFile reports in nErrCode.
constexpr UINT DOS_INVALID_FUNCTION = 1;
constexpr UINT DOS_FILE_NOT_FOUND = 2;
constexpr UINT DOS_PATH_NOT_FOUND = 3;
constexpr UINT DOS_TOO_MANY_OPEN_FILES = 4;
constexpr UINT DOS_ACCESS_DENIED = 5;
constexpr UINT DOS_INVALID_ACCESS = 12;

constexpr UINT OF_ACCESS_BITS = 0x0003;
// The sharing modes are accepted and have no effect: POSIX files are not locked on open.
constexpr UINT OF_SHARE_BITS = 0x0070;
constexpr UINT OF_KNOWN_BITS = OF_ACCESS_BITS | OF_SHARE_BITS | OF_CREATE | OF_EXIST;

constexpr UINT UINT_ERROR = static_cast<UINT>(HFILE_ERROR);

static_assert(sizeof(OFSTRUCT) == OFSTRUCT_BYTES, "OFSTRUCT keeps its old size");

// What stands behind an open handle. A file created over a name is written under a temporary
// name beside it and takes the name only when closed complete, so a write that fails part-way, or
// a program that ends while writing, leaves the file that had the name as it was.
struct OpenHandle {
    int fd = -1;  // -1: the handle is free
    bool replacing = false;
    files::Replacement replacement;
    bool writeFailed = false;  // a failed write: closing then reports the failure, and a
                               // replacement is dropped rather than put in the old file's place
    // A file created in place over an old one, locked, its old bytes in a journal until closed.
    bool inPlace = false;
    kernel::InPlaceWrite inPlaceWrite;
};

// Slot i is handle FIRST_FILE_HANDLE + i.
std::array<OpenHandle, MAX_OPEN_FILES> handles;

// The open handle, or nullptr: a handle OpenFile did not give out is refused.
OpenHandle* HandleOf(HFILE file) {
    if (file < FIRST_FILE_HANDLE || file >= FIRST_FILE_HANDLE + MAX_OPEN_FILES) return nullptr;
    OpenHandle* handle = &handles[file - FIRST_FILE_HANDLE];
    return handle->fd >= 0 ? handle : nullptr;
}

int DescriptorOf(HFILE file) {
    OpenHandle* handle = HandleOf(file);
    return handle != nullptr ? handle->fd : -1;
}

// The lowest free handle, as DOS gave them out; HFILE_ERROR when all are in use.
HFILE FreeHandle() {
    for (int i = 0; i < MAX_OPEN_FILES; ++i)
        if (handles[i].fd < 0) return FIRST_FILE_HANDLE + i;
    return HFILE_ERROR;
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path.empty() ? std::filesystem::path(".") : path, ec);
}

UINT DosErrorFor(int error, const std::filesystem::path& path) {
    switch (error) {
    case ENOENT: return IsDirectory(path.parent_path()) ? DOS_FILE_NOT_FOUND : DOS_PATH_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return DOS_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return DOS_TOO_MANY_OPEN_FILES;
    default: return DOS_ACCESS_DENIED;
    }
}

// Copies the full path (Windows-1252, one byte a character) into szPathName, cut to what fits.
void StorePathName(OFSTRUCT* of, const std::string& fullPath) {
    size_t length = std::min(fullPath.size(), sizeof(of->szPathName) - 1);
    std::memcpy(of->szPathName, fullPath.data(), length);
    of->szPathName[length] = '\0';
}

std::string FullPathOf(const std::filesystem::path& name) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(name, ec);
    return ec ? name.string() : full.lexically_normal().string();
}

HFILE Fail(OFSTRUCT* of, UINT dosError) {
    of->nErrCode = dosError;
    return HFILE_ERROR;
}

int OpenFlagsFor(UINT style) {
    switch (style & OF_ACCESS_BITS) {
    case OF_READ: return O_RDONLY;
    case OF_WRITE: return O_WRONLY;
    default: return O_RDWR;
    }
}

// The handle of a file written in place over the old one at fd.
bool CreateInPlace(int fd, const std::string& path, OpenHandle* handle) {
    OpenHandle inPlace;
    if (!kernel::BeginInPlaceWrite(fd, path, &inPlace.inPlaceWrite)) return false;
    inPlace.fd = fd;
    inPlace.inPlace = true;
    *handle = std::move(inPlace);
    return true;
}

// OF_CREATE: an empty file open for reading and writing that takes the name when closed. Only what
// a plain create-and-truncate could open is replaced: a regular file this user may read and write,
// or no file. The new file keeps the old one's permissions, owner and group. Where it cannot be
// replaced so (a folder the user may not write, an owner or group the user may not give, a file of
// more than one name), the old file is written in place instead, under a lock and with its old
// bytes kept until the new ones are all in.
UINT Create(const std::string& path, OpenHandle* handle) {
    files::IgnoreFileSizeSignal();
    std::string target;
    if (!files::WrittenTarget(path, &target)) return DosErrorFor(errno, path);
    kernel::RestoreKilledInPlaceWrite(target);
    struct stat old {};
    const bool exists = files::StatPath(target, &old);
    if (!exists && errno != ENOENT) return DosErrorFor(errno, target);
    int oldFile = -1;
    if (exists && (oldFile = files::OpenRegularFile(target, O_RDWR)) < 0)
        return DosErrorFor(errno, target);

    files::Replacement replacement;
    int error = 0;
    if (files::BeginReplacement(target, exists ? &old : nullptr, CREATED_FILE_MODE, &replacement)) {
        // A count of 0: another copy has just put a new file in its place.
        if (!exists || (replacement.ownerKept && old.st_nlink <= 1)) {
            if (oldFile >= 0) ::close(oldFile);
            *handle = OpenHandle{};
            handle->fd = replacement.fd;
            handle->replacing = true;
            handle->replacement = replacement;
            return 0;
        }
        files::AbandonReplacement(&replacement);
    } else if ((error = errno) != EACCES && error != EPERM && error != EROFS) {
        if (oldFile >= 0) ::close(oldFile);
        return DosErrorFor(error, target);
    }
    if (oldFile < 0) return DosErrorFor(error, target);
    if (CreateInPlace(oldFile, target, handle)) return 0;
    error = errno;
    ::close(oldFile);
    return DosErrorFor(error, target);
}

// Finishes the file behind a handle; false when its data may not all be in the file.
bool Finish(OpenHandle* handle) {
    bool ok = !handle->writeFailed;
    if (handle->replacing) {
        if (ok) return files::CommitReplacement(&handle->replacement);
        files::AbandonReplacement(&handle->replacement);
        return false;
    }
    if (handle->inPlace) return kernel::FinishInPlaceWrite(&handle->inPlaceWrite, ok);
    return ::close(handle->fd) == 0 && ok;
}

}  // namespace

// OpenFile: opens, creates (OF_CREATE: empty, in the name's place once closed) or probes (OF_EXIST)
// a regular file and fills the OFSTRUCT. It never waits: a FIFO, a device or a folder is refused.
// A file that a killed writer left half written in place has its old bytes back first.
HFILE OpenFile(LPCSTR fileName, OFSTRUCT* reOpenBuff, UINT style) {
    OFSTRUCT scratch{};
    OFSTRUCT* of = reOpenBuff != nullptr ? reOpenBuff : &scratch;
    std::memset(of, 0, sizeof(*of));
    of->cBytes = OFSTRUCT_BYTES;
    of->fFixedDisk = 1;
    if (fileName == nullptr || fileName[0] == '\0') return Fail(of, DOS_FILE_NOT_FOUND);

    // A bare name is looked for in the current directory only. The Windows and system directories
    // and the PATH are not searched: a name the user typed never opens some other program's file.
    std::string path;
    if (!kernel::HostPathOf(fileName, &path)) {
        StorePathName(of, fileName);
        return Fail(of, DOS_FILE_NOT_FOUND);
    }
    StorePathName(of, kernel::ProgramNameOf(FullPathOf(path)));
    if (style & ~OF_KNOWN_BITS) return Fail(of, DOS_INVALID_FUNCTION);
    if (!(style & OF_CREATE) && (style & OF_ACCESS_BITS) == OF_ACCESS_BITS)
        return Fail(of, DOS_INVALID_ACCESS);

    HFILE handle = FreeHandle();
    if (handle == HFILE_ERROR) return Fail(of, DOS_TOO_MANY_OPEN_FILES);
    OpenHandle& slot = handles[handle - FIRST_FILE_HANDLE];
    if (style & OF_CREATE) {
        UINT error = Create(path, &slot);
        if (error != 0) return Fail(of, error);
        if (style & OF_EXIST) return _lclose(handle) == 0 ? handle : Fail(of, DOS_ACCESS_DENIED);
        return handle;
    }
    kernel::RestoreKilledInPlaceWrite(path);
    if (style & OF_ACCESS_BITS) files::IgnoreFileSizeSignal();
    int fd = files::OpenRegularFile(path, OpenFlagsFor(style));
    if (fd < 0) return Fail(of, DosErrorFor(errno, path));
    if (style & OF_EXIST) {
        // The probe closes the file again at once; the answer is the handle it had.
        ::close(fd);
        return handle;
    }
    slot = OpenHandle{};
    slot.fd = fd;
    return handle;
}

// _lread: reads up to `bytes` into buffer; the count read (0 at the end), HFILE_ERROR on failure.
UINT _lread(HFILE file, LPVOID buffer, UINT bytes) {
    int fd = DescriptorOf(file);
    if (fd < 0 || (buffer == nullptr && bytes > 0)) return UINT_ERROR;
    auto* out = static_cast<uint8_t*>(buffer);
    UINT done = 0;
    while (done < bytes) {
        ssize_t got = ::read(fd, out + done, bytes - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return done > 0 ? done : UINT_ERROR;
        if (got == 0) break;
        done = static_cast<UINT>(done + got);
    }
    return done;
}

// _lwrite: writes `bytes` from buffer; with 0 bytes, sets the file's length to the current
// position.
UINT _lwrite(HFILE file, const void* buffer, UINT bytes) {
    OpenHandle* handle = HandleOf(file);
    if (handle == nullptr) return UINT_ERROR;
    const int fd = handle->fd;
    if (bytes == 0) {
        off_t here = ::lseek(fd, 0, SEEK_CUR);
        if (here < 0 || ::ftruncate(fd, here) != 0) {
            handle->writeFailed = handle->writeFailed || errno != EINVAL;
            return UINT_ERROR;
        }
        return 0;
    }
    if (buffer == nullptr) return UINT_ERROR;
    const auto* in = static_cast<const uint8_t*>(buffer);
    UINT done = 0;
    while (done < bytes) {
        ssize_t put = ::write(fd, in + done, bytes - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // EBADF: a file opened for reading only, which is no failure of the file itself.
            if (errno != EBADF) handle->writeFailed = true;
            return done > 0 ? done : UINT_ERROR;
        }
        done = static_cast<UINT>(done + put);
    }
    return done;
}

// _llseek: moves from the start (0), the current position (1) or the end (2); the new position or
// -1.
LONG _llseek(HFILE file, LONG offset, int origin) {
    int fd = DescriptorOf(file);
    if (fd < 0) return HFILE_ERROR;
    int whence;
    switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return HFILE_ERROR;
    }
    off_t before = ::lseek(fd, 0, SEEK_CUR);
    off_t after = ::lseek(fd, offset, whence);
    if (after < 0) return HFILE_ERROR;
    // A position beyond what a LONG can hold cannot be answered; the file stays where it was.
    if (after > std::numeric_limits<LONG>::max()) {
        ::lseek(fd, before, SEEK_SET);
        return HFILE_ERROR;
    }
    return static_cast<LONG>(after);
}

// _lclose: closes the file (a created one then takes its name); 0, or HFILE_ERROR for a handle
// that is not open, a failed close, or a file of which a write failed.
HFILE _lclose(HFILE file) {
    OpenHandle* handle = HandleOf(file);
    if (handle == nullptr) return HFILE_ERROR;
    const bool finished = Finish(handle);
    *handle = OpenHandle{};
    return finished ? 0 : HFILE_ERROR;
}

namespace kernel {

int OpenFileHandles() {
    int open = 0;
    for (const OpenHandle& handle : handles)
        if (handle.fd >= 0) ++open;
    return open;
}

}  // namespace kernel
