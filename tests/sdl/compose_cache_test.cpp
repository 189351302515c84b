// compose_cache_test.cpp: where libX11 is told to keep the compiled Compose table, and when the
// user's or libX11's own choice stands.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/host/sdl/compose_cache.h"

namespace host::sdl {
namespace {

std::set<std::string> folders;
bool InFolders(const std::string& path) {
    return folders.count(path) != 0;
}

TEST(ComposeCache, TheProgramsOwnFolderOnlyWhereNothingElseIsChosen) {
    struct Case {
        const char* what;
        const char* composeCache;
        const char* home;
        const char* cacheHome;
        bool privileged;
        std::set<std::string> existing;
        const char* folder;
    };
    const Case cases[] = {
        {"the user's cache folder",
         nullptr,
         "/home/ann",
         "/var/ann-cache",
         false,
         {},
         "/var/ann-cache/morvaine/compose"},
        {"~/.cache without XDG_CACHE_HOME",
         nullptr,
         "/home/ann",
         nullptr,
         false,
         {},
         "/home/ann/.cache/morvaine/compose"},
        {"a relative XDG_CACHE_HOME is ignored",
         nullptr,
         "/home/ann",
         "cache",
         false,
         {},
         "/home/ann/.cache/morvaine/compose"},
        {"an empty XDG_CACHE_HOME is unset",
         nullptr,
         "/home/ann",
         "",
         false,
         {},
         "/home/ann/.cache/morvaine/compose"},
        {"XCOMPOSECACHE is the user's", "/tmp/mine", "/home/ann", nullptr, false, {}, ""},
        {"even empty", "", "/home/ann", nullptr, false, {}, ""},
        {"~/.compose-cache is libX11's own",
         nullptr,
         "/home/ann",
         nullptr,
         false,
         {"/home/ann/.compose-cache"},
         ""},
        {"the system-wide cache serves everyone",
         nullptr,
         "/home/ann",
         nullptr,
         false,
         {"/var/cache/libx11/compose"},
         ""},
        {"root gets no cache from libX11", nullptr, "/root", nullptr, true, {}, ""},
        {"no HOME", nullptr, nullptr, nullptr, false, {}, ""},
    };
    for (const Case& c : cases) {
        folders = c.existing;
        ComposeCacheSetting setting;
        setting.composeCache = c.composeCache;
        setting.home = c.home;
        setting.cacheHome = c.cacheHome;
        setting.privileged = c.privileged;
        setting.isFolder = InFolders;
        EXPECT_EQ(ComposeCacheFolder(setting), c.folder) << c.what;
    }
}

}  // namespace
}  // namespace host::sdl
