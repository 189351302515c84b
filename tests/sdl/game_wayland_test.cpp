// game_wayland_test.cpp: the real program on Wayland, under weston. Debian's weston offers its
// headless backend without any input device, so the compositor runs on its X11 backend inside a
// private Xvfb: the program is a Wayland client only (no DISPLAY), and real X input to weston's
// window reaches it as Wayland input. The notice appears and takes Return, and the main
// window appears with the table the runner deals for the same game and takes Space on the stock.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/sdl/game_session.h"
#include "tests/sdl/x_server.h"

extern char** environ;

namespace sdltest {
namespace {

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int WAIT_MS = 20000;
constexpr int POLL_MS = 100;
// The notice's face is white from edge to edge: a run this long of white pixels shows it.
constexpr int NOTICE_WHITE_RUN = 400;

// weston on the X11 backend, on the display in DISPLAY, ended when this is destroyed.
class Weston {
  public:
    // Starts weston with its socket in `runtimeDir`; false when it does not come up.
    bool start(const std::string& runtimeDir, const std::string& socket) {
        // No panel: nothing of weston's own on the desktop for a click to start.
        std::string config = runtimeDir + "/weston.ini";
        std::FILE* ini = std::fopen(config.c_str(), "w");
        if (ini == nullptr) return false;
        std::fputs("[shell]\npanel-position=none\n", ini);
        std::fclose(ini);
        std::vector<std::string> args = {"weston",
                                         "--backend=x11-backend.so",
                                         "--socket=" + socket,
                                         "--config=" + config,
                                         "--width=1024",
                                         "--height=768",
                                         "--use-pixman",
                                         "--idle-time=0"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string log = runtimeDir + "/weston.log";
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        int rc = posix_spawnp(&pid_, "weston", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return false;
        for (long long end = NowMs() + WAIT_MS; NowMs() < end; SleepMs(POLL_MS))
            if (std::filesystem::exists(runtimeDir + "/" + socket) &&
                !ShellOutput("xdotool search --class weston 2>/dev/null").empty())
                return true;
        return false;
    }
    ~Weston() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_ = 0;
};

// Where `picture` lies whole in `screen`; false when it is nowhere.
bool Find(const gdi::Surface& screen, const e2e::Picture& picture, int* atX, int* atY) {
    for (int oy = 0; oy + picture.height <= screen.height; ++oy)
        for (int ox = 0; ox + picture.width <= screen.width; ++ox) {
            bool same = true;
            for (int y = 0; y < picture.height && same; ++y)
                for (int x = 0; x < picture.width && same; ++x)
                    same = (screen.at(ox + x, oy + y) & 0xFFFFFF) == picture.at(x, y);
            if (same) {
                *atX = ox;
                *atY = oy;
                return true;
            }
        }
    return false;
}

// Whether the notice shows: its face is white from edge to edge.
bool ShowsNotice(const gdi::Surface& screen) {
    for (int y = 0; y < screen.height; ++y) {
        int run = 0;
        for (int x = 0; x < screen.width; ++x) {
            run = (screen.at(x, y) & 0xFFFFFF) == 0xFFFFFF ? run + 1 : 0;
            if (run >= NOTICE_WHITE_RUN) return true;
        }
    }
    return false;
}

TEST(GameOnWayland, TheNoticeAndTheMainWindowAppearAndTakeInput) {
    for (const char* tool : {"weston", "Xvfb", "xdotool"})
        if (!OnPath(tool))
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
    e2e::Run reference = e2e::RunScript("key Return\nshot deal.png\nkey space\nshot turned.png\n",
                                        {"--screen", "1024x768", "--game", "4242"});
    ASSERT_EQ(reference.exitCode, 0) << reference.stderrText;
    e2e::Picture deal, turned;
    ASSERT_TRUE(e2e::ReadPng(reference.folder + "/deal.png", &deal));
    ASSERT_TRUE(e2e::ReadPng(reference.folder + "/turned.png", &turned));

    std::string error;
    std::unique_ptr<XServer> server = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error);
    ASSERT_TRUE(server) << error;
    setenv("DISPLAY", server->display().c_str(), 1);
    e2e::KeptFolder folder;
    std::string runtime = folder / "runtime";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    std::filesystem::create_directories(folder / "config");
    Weston weston;
    ASSERT_TRUE(weston.start(runtime, "morvaine-test")) << e2e::ReadFile(runtime + "/weston.log");
    std::string compositor = ShellOutput("xdotool search --class weston 2>/dev/null | head -1");
    ASSERT_FALSE(compositor.empty());
    // weston takes the keyboard from the X server before the program comes: a change of the X
    // focus later would take the keyboard from the window that has it.
    ASSERT_TRUE(RunShell("xdotool windowfocus --sync " + compositor));

    GameStart start{MORVAINE_PROGRAM,
                    folder.path,
                    folder / "config",
                    1'700'000'000,
                    {"--game", "4242"},
                    {"DISPLAY=", "WAYLAND_DISPLAY=morvaine-test", "XDG_RUNTIME_DIR=" + runtime,
                     "SDL_VIDEODRIVER=wayland"}};
    std::unique_ptr<GameSession> session = GameSession::Start(start, &error);
    ASSERT_TRUE(session) << error;
    unsigned long screen = std::stoul(compositor);
    auto waitFor = [&](const std::function<bool(const gdi::Surface&)>& seen) {
        for (long long end = NowMs() + WAIT_MS; NowMs() < end && session->running();
             SleepMs(POLL_MS))
            if (seen(session->pixels(screen))) return true;
        return false;
    };
    ASSERT_TRUE(waitFor(ShowsNotice)) << "the notice did not appear\n"
                                      << e2e::ReadFile(folder / "morvaine.log");

    // weston gives the keyboard to the notice as it maps it. The pointer, which weston draws over
    // the windows, is sent to a corner of the desktop; on a loaded machine weston may not take a
    // move of the X pointer at all (its clients then hear of no pointer), so nothing here waits for
    // it or clicks.
    ASSERT_TRUE(session->xdotool("mousemove --window " + compositor + " 2 " +
                                 std::to_string(SCREEN_HEIGHT - 3)));
    ASSERT_TRUE(session->xdotool("key Return"));
    int x = 0, y = 0;
    bool dealt = waitFor([&](const gdi::Surface& s) { return Find(s, deal, &x, &y); });
    if (!dealt) RunShell("import -window " + compositor + " " + (folder / "screen.png"));
    ASSERT_TRUE(dealt) << "the main window did not show the deal (" << (folder / "screen.png")
                       << ")\n"
                       << e2e::ReadFile(folder / "morvaine.log");

    // The main window has the keyboard now: Space, the first key of keyboard play, shows the focus
    // on the stock and turns it, as in the runner.
    ASSERT_TRUE(session->xdotool("key space"));
    int tx = -1, ty = -1;
    bool turnedSeen = waitFor(
        [&](const gdi::Surface& s) { return Find(s, turned, &tx, &ty) && tx == x && ty == y; });
    if (!turnedSeen) RunShell("import -window " + compositor + " " + (folder / "screen.png"));
    EXPECT_TRUE(turnedSeen) << "Space turned no card (" << (folder / "screen.png") << ")";
    e2e::RemoveFolder(reference.folder);
}

}  // namespace
}  // namespace sdltest
