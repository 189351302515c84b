// replacing_writer_win32.cpp: the replacing writer on Windows: the pieces of posix_files.h made of
// Windows' own calls (a temporary written through to the disk, ReplaceFileW or MoveFileExW), and
// the reasons a user of Windows is given.
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/posix_files.h"
#include "platform/files/replacing_writer.h"

namespace files {

namespace {

std::string ReasonFor(int error) {
    switch (error) {
    case EISDIR: return "it is a folder";
    case ENXIO: return "it is a device, not a file";
    case EACCES: return "access is denied";
    default: return std::strerror(error);
    }
}

bool Refuse(int error, std::string* reason) {
    if (reason != nullptr) *reason = ReasonFor(error);
    return false;
}

}  // namespace

struct ReplacingWriter::State {
    Replacement replacement;
    int writeError = 0;  // the first failed write's error
};

ReplacingWriter::ReplacingWriter() = default;

ReplacingWriter::~ReplacingWriter() {
    Abandon();
}

bool ReplacingWriter::Begin(const std::string& path, std::string* error) {
    Abandon();
    struct stat old {};
    const bool exists = StatPath(path, &old);
    if (!exists && errno != ENOENT) return Refuse(errno, error);
    if (exists) {
        // Only a file the user could open for writing is replaced: a folder, a device or a
        // read-only file is refused without being written.
        int probe = OpenRegularFile(path, O_WRONLY);
        if (probe < 0) return Refuse(errno, error);
        _close(probe);
    }
    auto state = std::make_unique<State>();
    if (!BeginReplacement(path, exists ? &old : nullptr, 0, &state->replacement))
        return Refuse(errno, error);
    state_ = std::move(state);
    return true;
}

bool ReplacingWriter::Write(const void* data, size_t bytes) {
    if (state_ == nullptr || state_->writeError != 0) return false;
    const auto* in = static_cast<const char*>(data);
    for (size_t done = 0; done < bytes;) {
        int put = _write(state_->replacement.fd, in + done, static_cast<unsigned>(bytes - done));
        if (put <= 0) {
            state_->writeError = put < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

bool ReplacingWriter::Commit(std::string* error) {
    if (state_ == nullptr) return Refuse(EBADF, error);
    const int writeError = state_->writeError;
    if (writeError != 0) {
        Abandon();
        return Refuse(writeError, error);
    }
    const bool committed = CommitReplacement(&state_->replacement);
    const int commitError = errno;
    state_.reset();
    return committed || Refuse(commitError, error);
}

void ReplacingWriter::Abandon() {
    if (state_ != nullptr && state_->replacement.fd >= 0) AbandonReplacement(&state_->replacement);
    state_.reset();
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
    ReplacingWriter writer;
    if (!writer.Begin(path, error)) return false;
    writer.Write(bytes.data(), bytes.size());
    return writer.Commit(error);
}

// Windows has no file-size signal: a write past a limit simply fails.
void IgnoreFileSizeSignal() {}

}  // namespace files
