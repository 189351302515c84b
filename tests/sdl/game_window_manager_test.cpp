// game_window_manager_test.cpp: the real program under a real window manager (openbox) on a
// private Xvfb: maximised with the window manager's own maximise, it lays the table out and paints
// it over the whole window, and a click lands where the picture shows what is clicked; enlarged
// three times, its windows are placed with openbox's frame on the screen.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/sdl/game_players.h"
#include "tests/sdl/game_session.h"
#include "tests/sdl/x_server.h"

extern char** environ;

namespace sdltest {
namespace {

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
constexpr int WAIT_MS = 20000;
constexpr int POLL_MS = 50;
constexpr uint32_t BLACK = 0x000000;
// The scroll bar's arrows are 16 pixels square at the right edge of the window, the down arrow at
// the bottom; the status bar runs along the bottom beside it.
constexpr int ARROW = 16;
// The rows of the table that every deal shows alike, above the tableau.
constexpr int TABLEAU_TOP = 200;

// openbox on the display in DISPLAY, ended when this is destroyed.
class Openbox {
  public:
    bool start(XProbe& probe) {
        char name[] = "openbox";
        char* argv[] = {name, nullptr};
        if (posix_spawnp(&pid_, "openbox", nullptr, nullptr, argv, environ) != 0) return false;
        for (long long end = NowMs() + WAIT_MS; NowMs() < end; SleepMs(POLL_MS))
            if (probe.windowManagerRuns()) return true;
        return false;
    }
    ~Openbox() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_ = 0;
};

// Waits until `seen` holds for the window's pixels; false after WAIT_MS.
bool WaitForPixels(GameSession& session, unsigned long window,
                   const std::function<bool(const gdi::Surface&)>& seen) {
    for (long long end = NowMs() + WAIT_MS; NowMs() < end && session.running(); SleepMs(POLL_MS))
        if (seen(session.pixels(window))) return true;
    return false;
}

// Whether the program has painted all of a window of `width` x `height`: a window it paints only
// in part shows black, the bare screen, where it does not. The table, its bars and its cards have
// no black square as large as an arrow: their black is in thin lines.
bool PaintedWhole(const gdi::Surface& shown, int width, int height) {
    if (shown.width != width || shown.height != height) return false;
    for (int top = 0; top + ARROW <= height; top += ARROW / 2)
        for (int left = 0; left + ARROW <= width; left += ARROW / 2) {
            bool black = true;
            for (int y = top; y < top + ARROW && black; ++y)
                for (int x = left; x < left + ARROW && black; ++x)
                    black = (shown.at(x, y) & 0xFFFFFF) == BLACK;
            if (black) return false;
        }
    return true;
}

// The scroll bar's shaft between its arrows, where the thumb shows.
gdi::Surface Shaft(const gdi::Surface& shown) {
    int top = 0;
    while (top < shown.height && (shown.at(shown.width - 3, top) & 0xFFFFFF) != BLACK)
        ++top;  // the menu bar, down to the line under it
    gdi::Surface shaft(ARROW, shown.height / 2);
    for (int y = 0; y < shaft.height && top + y < shown.height; ++y)
        for (int x = 0; x < ARROW; ++x)
            shaft.at(x, y) = shown.at(shown.width - ARROW - 1 + x, top + y);
    return shaft;
}

#define SKIP_WITHOUT_A_WINDOW_MANAGER()                     \
    for (const char* tool : {"Xvfb", "xdotool", "openbox"}) \
        if (!OnPath(tool))                                  \
    GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)"

// Xvfb, openbox on it, and the program with game 4242 and `environment` over the test's own.
struct ManagedDesktop {
    std::unique_ptr<XServer> server;
    std::unique_ptr<XProbe> probe;
    std::unique_ptr<Openbox> openbox;
    e2e::KeptFolder folder;
    std::unique_ptr<GameSession> session;
};

std::string StartManagedDesktop(ManagedDesktop* d, const std::vector<std::string>& environment) {
    std::string error;
    d->server = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error);
    if (!d->server) return error;
    setenv("DISPLAY", d->server->display().c_str(), 1);
    d->probe = std::make_unique<XProbe>();
    d->openbox = std::make_unique<Openbox>();
    if (!d->probe->connected() || !d->openbox->start(*d->probe)) return "openbox did not come up";
    std::filesystem::create_directories(d->folder / "config");
    GameStart start{MORVAINE_PROGRAM, d->folder.path,     d->folder / "config",
                    1'700'000'000,    {"--game", "4242"}, environment};
    d->session = GameSession::Start(start, &error);
    return d->session ? std::string() : error;
}

TEST(WindowManager, AMaximisedWindowIsLaidOutAndPaintedWholeAndTakesInputWhereItShows) {
    SKIP_WITHOUT_A_WINDOW_MANAGER();
    e2e::Run reference =
        e2e::RunScript("key Return\nshot deal.png\n", {"--screen", "1920x1080", "--game", "4242"});
    ASSERT_EQ(reference.exitCode, 0) << reference.stderrText;
    e2e::Picture deal;
    ASSERT_TRUE(e2e::ReadPng(reference.folder + "/deal.png", &deal));
    e2e::RemoveFolder(reference.folder);

    ManagedDesktop desktop;
    ASSERT_EQ(StartManagedDesktop(&desktop, {}), "");
    GameSession* session = desktop.session.get();
    e2e::KeptFolder& folder = desktop.folder;
    RealPlayer real(*session, deal, TABLEAU_TOP);
    real.dismissNoticeAndWaitForDeal();
    ASSERT_FALSE(real.failed()) << real.failure() << "\n" << e2e::ReadFile(folder / "morvaine.log");
    unsigned long main = real.mainWindow();
    XProbe::Geometry before;
    ASSERT_TRUE(session->geometry(main, &before));

    session->probe().requestMaximise(main, true);
    XProbe::Geometry after;
    for (long long end = NowMs() + WAIT_MS; NowMs() < end; SleepMs(POLL_MS))
        if (session->geometry(main, &after) && after.width == SCREEN_WIDTH) break;
    ASSERT_EQ(after.width, SCREEN_WIDTH) << "the window manager did not maximise the window";
    ASSERT_GT(after.height, before.height);
    bool whole = WaitForPixels(*session, main, [&](const gdi::Surface& s) {
        return PaintedWhole(s, after.width, after.height);
    });
    if (!whole) RunShell("import -window root " + (folder / "maximised.png"));
    ASSERT_TRUE(whole) << "the maximised window is not painted whole ("
                       << (folder / "maximised.png") << ")";

    // The scroll bar's down arrow, where the maximised window shows it, scrolls the table: the
    // thumb moves down the shaft.
    gdi::Surface shaft = Shaft(session->pixels(main));
    ASSERT_TRUE(session->xdotool("mousemove --window " + std::to_string(main) + " " +
                                 std::to_string(after.width - ARROW / 2) + " " +
                                 std::to_string(after.height - ARROW / 2) + " click 1"));
    bool scrolled = WaitForPixels(
        *session, main, [&](const gdi::Surface& s) { return Shaft(s).pixels != shaft.pixels; });
    if (!scrolled) RunShell("import -window root " + (folder / "clicked.png"));
    EXPECT_TRUE(scrolled) << "a click on the down arrow did not scroll ("
                          << (folder / "clicked.png") << ")";
}

// Empty when `window` and the window manager's frame around it lie on the screen, else where they
// lie.
std::string OffTheScreen(GameSession& session, unsigned long window) {
    XProbe::Geometry at;
    XProbe::Frame frame;
    // xdotool tells a framed window's place with the frame's offset counted in: Xlib's is exact.
    if (!session.probe().geometry(window, &at)) return "the window is gone";
    if (!session.probe().frame(window, &frame)) return "openbox told no frame";
    int left = at.x - frame.left, top = at.y - frame.top;
    int right = at.x + at.width + frame.right, bottom = at.y + at.height + frame.bottom;
    if (left >= 0 && top >= 0 && right <= SCREEN_WIDTH && bottom <= SCREEN_HEIGHT) return "";
    return "framed from (" + std::to_string(left) + ", " + std::to_string(top) + ") to (" +
           std::to_string(right) + ", " + std::to_string(bottom) + ")";
}

// The main window, three times enlarged, is too tall for where the program puts it below the top
// of the screen: it is moved up until openbox's frame ends at the screen's foot, no further; the
// notice before it, which fits, is where the program put it, centred across the screen.
TEST(WindowManager, AnEnlargedWindowIsPlacedWithItsFrameOnTheScreen) {
    SKIP_WITHOUT_A_WINDOW_MANAGER();
    ManagedDesktop desktop;
    ASSERT_EQ(StartManagedDesktop(&desktop, {"MORVAINE_SCALE=3"}), "");
    GameSession* session = desktop.session.get();
    unsigned long notice = session->newWindow({}, WAIT_MS);
    ASSERT_NE(notice, 0u) << "no notice came up";
    ASSERT_TRUE(session->settle(notice));
    EXPECT_EQ(OffTheScreen(*session, notice), "") << "the notice";
    XProbe::Geometry noticeAt;
    ASSERT_TRUE(session->probe().geometry(notice, &noticeAt));
    EXPECT_LE(std::abs(2 * noticeAt.x + noticeAt.width - SCREEN_WIDTH), 3 * 2)
        << "the notice is not centred across the screen";

    ASSERT_TRUE(session->xdotool("windowfocus --sync " + std::to_string(notice) + " key Return"));
    unsigned long main = session->newWindow({notice}, WAIT_MS);
    ASSERT_NE(main, 0u) << "no main window after the notice";
    ASSERT_TRUE(session->settle(main));
    EXPECT_EQ(OffTheScreen(*session, main), "") << "the main window\n"
                                                << e2e::ReadFile(desktop.folder / "morvaine.log");
    XProbe::Geometry at;
    XProbe::Frame frame;
    ASSERT_TRUE(session->probe().geometry(main, &at));
    ASSERT_TRUE(session->probe().frame(main, &frame));
    EXPECT_EQ(at.y + at.height + frame.bottom, SCREEN_HEIGHT) << "moved further than it must";
}

}  // namespace
}  // namespace sdltest
