// profile_store.cpp: the settings folder, and profile files read whole and replaced atomically.
#include "platform/kernel/profile_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/kernel/kernel_internal.h"

namespace kernel {

namespace {

constexpr const char* SETTINGS_FOLDER_NAME = "morvaine";
// The settings folder and any folder above it that is missing are private to the user.
constexpr mode_t SETTINGS_FOLDER_MODE = 0700;
// A profile file written for the first time: 0666 before the umask, like any created document.
constexpr mode_t NEW_PROFILE_MODE = 0666;
// Attempts at a temporary name before writing gives up (a name is taken only after a crash).
constexpr int TEMPORARY_NAME_ATTEMPTS = 16;
constexpr size_t READ_CHUNK_BYTES = 4096;

std::string profileDirectoryOverride;

// Numbers the temporary files of this process; with the process id it makes their names unique.
std::atomic<unsigned> temporaryCounter{0};

// Closes its descriptor when it goes, which also releases an flock held through it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, reporting whether the close (and so the last write) succeeded.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

bool LockExclusively(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// mkdir -p with SETTINGS_FOLDER_MODE for every folder it makes.
bool CreateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), SETTINGS_FOLDER_MODE) != 0 && errno != EEXIST) return false;
    }
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

// The path a rewrite replaces: a symbolic link's target, so a linked settings file stays linked.
std::filesystem::path ReplacedPath(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : target;
}

// Makes the folder's new entry (the renamed file) last through a crash.
void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.valid()) ::fsync(dir.get());
}

// Writes text to a new temporary file beside `target`, flushed to disk, with the permissions of
// `oldFile` when there is one. The temporary's path, or "" on failure (nothing is left behind).
std::string WriteTemporary(const std::filesystem::path& target, const std::string& text,
                           const struct stat* oldFile) {
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        std::string name = target.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(temporaryCounter.fetch_add(1));
        Descriptor out(OpenRetrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, NEW_PROFILE_MODE));
        if (!out.valid() && errno == EEXIST) continue;
        if (!out.valid()) return "";
        // A file being replaced keeps its permissions.
        bool ok = oldFile == nullptr || ::fchmod(out.get(), oldFile->st_mode & 07777) == 0;
        ok = ok && WriteAll(out.get(), text) && ::fsync(out.get()) == 0;
        ok = out.close() && ok;
        if (ok) return name;
        ::unlink(name.c_str());
        return "";
    }
    return "";
}

}  // namespace

ProfileLocation LocationOf(LPCSTR fileName) {
    return std::strchr(fileName, '/') == nullptr ? ProfileLocation::SettingsFolder
                                                 : ProfileLocation::AsGiven;
}

std::string ProfilePath(LPCSTR fileName) {
    if (LocationOf(fileName) == ProfileLocation::AsGiven) return fileName;
    std::string folder = ProfileDirectory();
    if (folder.empty()) return "";
    return (std::filesystem::path(folder) / fileName).string();
}

ProfileRead ReadProfileFile(const std::string& path, std::string* text) {
    text->clear();
    Descriptor in(OpenRetrying(path.c_str(), O_RDONLY));
    if (!in.valid()) return errno == ENOENT ? ProfileRead::Missing : ProfileRead::Failed;
    struct stat info {};
    if (::fstat(in.get(), &info) != 0 || S_ISDIR(info.st_mode)) return ProfileRead::Failed;
    char chunk[READ_CHUNK_BYTES];
    for (;;) {
        ssize_t got = ::read(in.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ProfileRead::Failed;
        if (got == 0) return ProfileRead::Read;
        text->append(chunk, static_cast<size_t>(got));
    }
}

bool RewriteProfileFile(const std::string& path, ProfileLocation location,
                        const std::function<std::string(const std::string&)>& edit) {
    const std::filesystem::path target = ReplacedPath(path);
    const std::filesystem::path folder = target.parent_path();
    if (location == ProfileLocation::SettingsFolder && !CreateFolders(folder)) return false;

    // Every running copy takes this lock for its whole read-modify-write cycle, so two copies
    // writing at once never lose each other's keys.
    const std::string lockPath = target.string() + ".lock";
    Descriptor lock(OpenRetrying(lockPath.c_str(), O_RDWR | O_CREAT, NEW_PROFILE_MODE));
    if (!lock.valid() || !LockExclusively(lock.get())) return false;

    std::string oldText;
    ProfileRead read = ReadProfileFile(target.string(), &oldText);
    if (read == ProfileRead::Failed) return false;
    const std::string newText = edit(oldText);
    if (newText == oldText) return true;

    struct stat oldInfo {};
    const bool existed = read == ProfileRead::Read && ::stat(target.c_str(), &oldInfo) == 0;
    const std::string temporary = WriteTemporary(target, newText, existed ? &oldInfo : nullptr);
    if (temporary.empty()) return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

void SetProfileDirectory(LPCSTR path) { profileDirectoryOverride = path != nullptr ? path : ""; }

std::string ProfileDirectory() {
    if (!profileDirectoryOverride.empty()) return profileDirectoryOverride;
    // A relative XDG_CONFIG_HOME is not valid and is ignored, as the base-directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/')
        return (std::filesystem::path(config) / SETTINGS_FOLDER_NAME).string();
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0') return "";
    return (std::filesystem::path(home) / ".config" / SETTINGS_FOLDER_NAME).string();
}

}  // namespace kernel
