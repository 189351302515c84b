// profile_store.cpp: the settings folder, and profile files read whole and replaced atomically.
#include "platform/kernel/profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/files/posix_files.h"
#include "platform/kernel/host_files.h"
#include "platform/kernel/kernel_internal.h"

namespace kernel {

namespace {

constexpr const char* SETTINGS_FOLDER_NAME = "morvaine";
// A profile file written for the first time: 0666 before the umask, like any created document.
constexpr mode_t NEW_PROFILE_MODE = 0666;
// A settings file longer than this is read only as far as this, in whole lines, and never replaced:
// whatever a program wrote beyond it stays as it was.
constexpr size_t PROFILE_SIZE_LIMIT = 64 * 1024;
constexpr size_t READ_CHUNK_BYTES = 4096;

std::string profileDirectoryOverride;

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

}  // namespace

bool CreatePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    std::error_code ec;
    for (const auto& part : folder) {
        partial /= part;
        // A folder that is there may be told otherwise than with EEXIST (the root, in a browser).
        if (!files::MakeFolder(partial.string()) && !std::filesystem::is_directory(partial, ec))
            return false;
    }
    return std::filesystem::is_directory(folder, ec);
}

ProfileLocation LocationOf(LPCSTR fileName) {
    return files::HasFolderPart(fileName) ? ProfileLocation::AsGiven
                                          : ProfileLocation::SettingsFolder;
}

std::string ProfilePath(LPCSTR fileName) {
    std::string name;
    if (!HostPathOf(fileName, &name)) return "";
    if (LocationOf(fileName) == ProfileLocation::AsGiven) return name;
    std::string folder = ProfileDirectory();
    if (folder.empty()) return "";
    return (std::filesystem::path(folder) / name).string();
}

ProfileRead ReadProfileFile(const std::string& path, std::string* text) {
    text->clear();
    Descriptor in(files::OpenRegularFile(path, O_RDONLY));
    if (!in.valid()) return errno == ENOENT ? ProfileRead::Missing : ProfileRead::Failed;
    char chunk[READ_CHUNK_BYTES];
    for (;;) {
        ssize_t got = ::read(in.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ProfileRead::Failed;
        if (got == 0) return ProfileRead::Read;
        text->append(chunk, static_cast<size_t>(got));
        if (text->size() > PROFILE_SIZE_LIMIT) {
            // Only whole lines of the first part are read: a line cut short could give a wrong
            // value.
            text->resize(PROFILE_SIZE_LIMIT);
            const size_t lastEnd = text->find_last_of("\r\n");
            text->resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
            return ProfileRead::TooLong;
        }
    }
}

bool RewriteProfileFile(const std::string& path, ProfileLocation location,
                        const std::function<std::string(const std::string&)>& edit) {
    // A linked settings file stays linked: the file the link leads to is replaced. A link that
    // leads nowhere is refused, as a save refuses it.
    std::string linked;
    if (!files::WrittenTarget(path, &linked)) return false;
    const std::filesystem::path target = linked;
    const std::filesystem::path folder = target.parent_path();
    if (location == ProfileLocation::SettingsFolder && !CreatePrivateFolders(folder)) return false;

    // Every running copy takes this lock for its whole read-modify-write cycle, so two copies
    // writing at once never lose each other's keys.
    const std::string lockPath = target.string() + ".lock";
    // A regular file only, opened without waiting and never through a link, in case something else
    // than a lock file has that name.
    Descriptor lock(
        files::OpenRegularFile(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW, NEW_PROFILE_MODE));
    if (!lock.valid() || !files::LockExclusively(lock.get())) return false;

    files::RemoveStaleTemporaries(target.string());
    std::string oldText;
    ProfileRead read = ReadProfileFile(target.string(), &oldText);
    if (read == ProfileRead::Failed || read == ProfileRead::TooLong) return false;
    const std::string newText = edit(oldText);
    if (newText == oldText) return true;

    struct stat oldInfo {};
    const bool existed = read == ProfileRead::Read && files::StatPath(target.string(), &oldInfo);
    files::Replacement replacement;
    if (!files::BeginReplacement(target.string(), existed ? &oldInfo : nullptr, NEW_PROFILE_MODE,
                                 &replacement))
        return false;
    if (!WriteAll(replacement.fd, newText)) {
        files::AbandonReplacement(&replacement);
        return false;
    }
    return files::CommitReplacement(&replacement);
}

void SetProfileDirectory(LPCSTR path) {
    profileDirectoryOverride = path != nullptr ? path : "";
}

std::string ProfileDirectory() {
    if (!profileDirectoryOverride.empty()) return profileDirectoryOverride;
    return UserFolder("XDG_CONFIG_HOME", ".config", SETTINGS_FOLDER_NAME);
}

std::string UserFolder(const char* variable, const char* underHome, const char* name) {
    return files::UserFolder(variable, underHome, name);
}

}  // namespace kernel
