// replacing_writer.cpp: the replacing writer, over the pieces of posix_files.h that each system
// implements in a file of its own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/posix_files.h"
#include "platform/files/replacing_writer.h"

namespace files {

namespace {

// Mode 0666 before the umask, as any program creates a file.
constexpr mode_t NEW_FILE_MODE = 0666;

std::string ReasonFor(int error) {
    switch (error) {
    case EISDIR: return "it is a folder";
    case ENXIO: return "it is not a regular file";
    case ELOOP: return "it is a link in a loop";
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
    IgnoreFileSizeSignal();
    std::string target;
    if (!WrittenTarget(path, &target)) return Refuse(errno, error);
    struct stat old {};
    const bool exists = StatPath(target, &old);
    if (!exists && errno != ENOENT) return Refuse(errno, error);
    if (exists) {
        // Only what the user could open for writing is replaced; the open never waits and takes
        // a regular file only.
        int probe = OpenRegularFile(target, O_WRONLY);
        if (probe < 0) return Refuse(errno, error);
        ::close(probe);
    }
    auto state = std::make_unique<State>();
    if (!BeginReplacement(target, exists ? &old : nullptr, NEW_FILE_MODE, &state->replacement))
        return Refuse(errno, error);
    state_ = std::move(state);
    return true;
}

bool ReplacingWriter::Write(const void* data, size_t bytes) {
    if (state_ == nullptr) return false;
    if (state_->writeError != 0) return false;
    const auto* in = static_cast<const char*>(data);
    for (size_t done = 0; done < bytes;) {
        ssize_t put = ::write(state_->replacement.fd, in + done, bytes - done);
        if (put < 0 && errno == EINTR) continue;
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

}  // namespace files
