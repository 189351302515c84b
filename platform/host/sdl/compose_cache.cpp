// compose_cache.cpp: a folder for libX11's compiled Compose table.
#include "platform/host/sdl/compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace host::sdl {

namespace {

// libX11 reads a compiled table from here, for every user, when the folder is there.
constexpr const char* SYSTEM_COMPOSE_CACHE = "/var/cache/libx11/compose";
// libX11 writes and reads the user's compiled tables here, but only once the folder exists.
constexpr const char* HOME_COMPOSE_CACHE = "/.compose-cache";
constexpr const char* PROGRAM_FOLDER = "/morvaine/compose";

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Given(const char* value) {
    return value != nullptr && *value != '\0';
}

// Makes `folder` and the folders above it that are missing, each readable by its owner alone
// (libX11 takes no cache from a folder that others may write to).
bool MakeFolders(const std::string& folder) {
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string partial = folder.substr(0, end);
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (end == std::string::npos) break;
    }
    return IsFolder(folder);
}

}  // namespace

std::string ComposeCacheFolder(const ComposeCacheSetting& setting) {
    if (setting.composeCache != nullptr || setting.privileged || !Given(setting.home)) return "";
    const std::string home = setting.home;
    if (setting.isFolder(home + HOME_COMPOSE_CACHE) || setting.isFolder(SYSTEM_COMPOSE_CACHE))
        return "";
    // A relative XDG_CACHE_HOME is to be ignored.
    if (Given(setting.cacheHome) && setting.cacheHome[0] == '/')
        return std::string(setting.cacheHome) + PROGRAM_FOLDER;
    return home + "/.cache" + PROGRAM_FOLDER;
}

void UseComposeCache() {
    ComposeCacheSetting setting;
    setting.composeCache = std::getenv("XCOMPOSECACHE");
    setting.home = std::getenv("HOME");
    setting.cacheHome = std::getenv("XDG_CACHE_HOME");
    setting.privileged = ::geteuid() == 0 || ::getuid() != ::geteuid() || ::getgid() != ::getegid();
    setting.isFolder = IsFolder;
    const std::string folder = ComposeCacheFolder(setting);
    if (!folder.empty() && MakeFolders(folder)) ::setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

}  // namespace host::sdl
