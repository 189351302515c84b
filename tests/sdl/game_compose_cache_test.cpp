// game_compose_cache_test.cpp: the real program on a private Xvfb keeps libX11's compiled Compose
// table in its cache folder, and a later start reads it there instead of compiling it again. libX11
// keeps no such cache for root: run as root, the test starts the program as the user nobody.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/sdl/game_session.h"
#include "tests/sdl/x_server.h"

namespace sdltest {
namespace {

// Starts the program twice with the same home and cache folders and compares the cache after each
// start. The first start has to leave one table that is not empty, in a folder only its owner can
// use; the second has to leave that file's write time as it was. Each look at the cache waits
// until the notice window is up.
constexpr int WINDOW_TIMEOUT_MS = 10000;
const char* const NOTICE = "FREEWARE NOTICE";

struct Folder {
    std::string path;
    // After a failure the folder stays, so that its log and cache can be looked at.
    ~Folder() {
        if (!path.empty() && !::testing::Test::HasFailure()) e2e::RemoveFolder(path);
    }
};

// The files in `folder`, none when it is not there.
std::vector<std::filesystem::path> FilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With an error code a missing folder gives an empty list instead of an exception, and the
    // size check then fails with its own message.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

TEST(GameOnXvfb, TheCompiledComposeTableIsKeptInTheCacheFolderAndReadAgain) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    GameStart start{MORVAINE_PROGRAM, "", "", 0, {}, {}};
    const passwd* user = nullptr;
    if (::geteuid() == 0) {
        user = ::getpwnam("nobody");
        if (user == nullptr || !OnPath("setpriv"))
            GTEST_SKIP() << "no user nobody, or no setpriv, to run as";
        start.program = ShellOutput("command -v setpriv");
        start.arguments = {"--reuid=" + std::to_string(user->pw_uid),
                           "--regid=" + std::to_string(user->pw_gid), "--clear-groups",
                           MORVAINE_PROGRAM};
    }
    std::string error;
    std::unique_ptr<XServer> server = XServer::Start(800, 600, &error);
    ASSERT_TRUE(server) << error;
    setenv("DISPLAY", server->display().c_str(), 1);
    Folder folder{e2e::MakeTempFolder()};
    for (const char* sub : {"/config", "/cache", "/home"})
        std::filesystem::create_directories(folder.path + sub);
    if (user != nullptr) {
        ASSERT_EQ(::chmod(folder.path.c_str(), 0755), 0);
        for (const char* sub : {"", "/config", "/cache", "/home"})
            ASSERT_EQ(::chown((folder.path + sub).c_str(), user->pw_uid, user->pw_gid), 0) << sub;
    }
    start.folder = folder.path;
    start.configHome = folder.path + "/config";
    start.environment = {"HOME=" + folder.path + "/home",
                         "XDG_CACHE_HOME=" + folder.path + "/cache"};
    const std::string cache = folder.path + "/cache/morvaine/compose";

    std::filesystem::file_time_type written;
    {
        std::unique_ptr<GameSession> session = GameSession::Start(start, &error);
        ASSERT_TRUE(session) << error;
        ASSERT_NE(session->windowNamed(NOTICE, WINDOW_TIMEOUT_MS), 0u)
            << e2e::ReadFile(folder.path + "/morvaine.log");
        std::vector<std::filesystem::path> files = FilesIn(cache);
        ASSERT_EQ(files.size(), 1u) << "no compiled table in " << cache;
        EXPECT_GT(std::filesystem::file_size(files[0]), 0u);
        struct stat st {};
        ASSERT_EQ(::stat(cache.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder is its owner's alone";
        written = std::filesystem::last_write_time(files[0]);
    }
    std::unique_ptr<GameSession> again = GameSession::Start(start, &error);
    ASSERT_TRUE(again) << error;
    ASSERT_NE(again->windowNamed(NOTICE, WINDOW_TIMEOUT_MS), 0u);
    std::vector<std::filesystem::path> files = FilesIn(cache);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(files[0]), written)
        << "the table was compiled again";
}

}  // namespace
}  // namespace sdltest
