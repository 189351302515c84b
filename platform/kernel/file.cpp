// file.cpp: DOS-style file handles over POSIX files: OpenFile, _lread, _lwrite, _llseek, _lclose.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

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

// The descriptors behind the handles: slot i is handle FIRST_FILE_HANDLE + i, -1 when free.
std::array<int, MAX_OPEN_FILES> descriptors = [] {
    std::array<int, MAX_OPEN_FILES> all{};
    all.fill(-1);
    return all;
}();

// The descriptor of an open handle, or -1: a handle OpenFile did not give out is refused.
int DescriptorOf(HFILE file) {
    if (file < FIRST_FILE_HANDLE || file >= FIRST_FILE_HANDLE + MAX_OPEN_FILES) return -1;
    return descriptors[file - FIRST_FILE_HANDLE];
}

// The lowest free handle, as DOS gave them out; HFILE_ERROR when all are in use.
HFILE FreeHandle() {
    for (int i = 0; i < MAX_OPEN_FILES; ++i)
        if (descriptors[i] < 0) return FIRST_FILE_HANDLE + i;
    return HFILE_ERROR;
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path.empty() ? std::filesystem::path(".") : path, ec);
}

UINT DosErrorFor(int error, const std::filesystem::path& path) {
    switch (error) {
        case ENOENT:
            return IsDirectory(path.parent_path()) ? DOS_FILE_NOT_FOUND : DOS_PATH_NOT_FOUND;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return DOS_PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE:
            return DOS_TOO_MANY_OPEN_FILES;
        default:
            return DOS_ACCESS_DENIED;
    }
}

// Copies the full path into szPathName, cut to what fits without splitting a UTF-8 character.
void StorePathName(OFSTRUCT* of, const std::string& fullPath) {
    size_t length = std::min(fullPath.size(), sizeof(of->szPathName) - 1);
    if (length < fullPath.size())
        while (length > 0 && (static_cast<unsigned char>(fullPath[length]) & 0xC0) == 0x80) --length;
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
    if (style & OF_CREATE) return O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC;
    switch (style & OF_ACCESS_BITS) {
        case OF_READ: return O_RDONLY | O_CLOEXEC;
        case OF_WRITE: return O_WRONLY | O_CLOEXEC;
        default: return O_RDWR | O_CLOEXEC;
    }
}

}  // namespace

// OpenFile: opens, creates (OF_CREATE truncates) or probes (OF_EXIST) a file and fills the OFSTRUCT.
HFILE OpenFile(LPCSTR fileName, OFSTRUCT* reOpenBuff, UINT style) {
    OFSTRUCT scratch{};
    OFSTRUCT* of = reOpenBuff != nullptr ? reOpenBuff : &scratch;
    std::memset(of, 0, sizeof(*of));
    of->cBytes = OFSTRUCT_BYTES;
    of->fFixedDisk = 1;
    if (fileName == nullptr || fileName[0] == '\0') return Fail(of, DOS_FILE_NOT_FOUND);

    // A bare name is looked for in the current directory only. The Windows and system directories
    // and the PATH are not searched: a name the user typed never opens some other program's file.
    const std::filesystem::path name(fileName);
    StorePathName(of, FullPathOf(name));
    if (style & ~OF_KNOWN_BITS) return Fail(of, DOS_INVALID_FUNCTION);
    if (!(style & OF_CREATE) && (style & OF_ACCESS_BITS) == OF_ACCESS_BITS)
        return Fail(of, DOS_INVALID_ACCESS);

    HFILE handle = FreeHandle();
    if (handle == HFILE_ERROR) return Fail(of, DOS_TOO_MANY_OPEN_FILES);
    int fd;
    do {
        fd = ::open(fileName, OpenFlagsFor(style), CREATED_FILE_MODE);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Fail(of, DosErrorFor(errno, name));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return Fail(of, DOS_ACCESS_DENIED);
    }
    if (style & OF_EXIST) {
        // The probe closes the file again at once; the answer is the handle it had.
        ::close(fd);
        return handle;
    }
    descriptors[handle - FIRST_FILE_HANDLE] = fd;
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

// _lwrite: writes `bytes` from buffer; with 0 bytes, sets the file's length to the current position.
UINT _lwrite(HFILE file, const void* buffer, UINT bytes) {
    int fd = DescriptorOf(file);
    if (fd < 0) return UINT_ERROR;
    if (bytes == 0) {
        off_t here = ::lseek(fd, 0, SEEK_CUR);
        if (here < 0 || ::ftruncate(fd, here) != 0) return UINT_ERROR;
        return 0;
    }
    if (buffer == nullptr) return UINT_ERROR;
    const auto* in = static_cast<const uint8_t*>(buffer);
    UINT done = 0;
    while (done < bytes) {
        ssize_t put = ::write(fd, in + done, bytes - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return done > 0 ? done : UINT_ERROR;
        done = static_cast<UINT>(done + put);
    }
    return done;
}

// _llseek: moves from the start (0), the current position (1) or the end (2); the new position or -1.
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

// _lclose: closes the file; 0, or HFILE_ERROR for a handle that is not open or a failed close.
HFILE _lclose(HFILE file) {
    int fd = DescriptorOf(file);
    if (fd < 0) return HFILE_ERROR;
    descriptors[file - FIRST_FILE_HANDLE] = -1;
    return ::close(fd) == 0 ? 0 : HFILE_ERROR;
}

namespace kernel {

int OpenFileHandles() {
    int open = 0;
    for (int fd : descriptors)
        if (fd >= 0) ++open;
    return open;
}

}  // namespace kernel
