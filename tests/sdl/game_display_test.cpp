// game_display_test.cpp: the real program when its X server goes away (idle, during a drag, during
// the splash) and on a display whose colour depth it cannot draw on: it ends at once with a status
// and a line that says why, and leaves the settings file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/sdl/game_players.h"
#include "tests/sdl/game_session.h"
#include "tests/sdl/x_server.h"

namespace sdltest {
namespace {

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int TABLEAU_TOP = 210;
constexpr int WINDOW_TIMEOUT_MS = 20000;
// How long the program may take to end once its server is gone: it ends at once, and a program
// that spins on the dead connection never does.
constexpr int END_TIMEOUT_MS = 20000;
constexpr int LOST_DISPLAY_STATUS = 3;
constexpr int NO_DISPLAY_STATUS = 1;
// A settings file with more in it than the program's own key, all of which must stay.
const char* const SETTINGS = "[other]\nkept=yes\n\n[morvai_f]\nVariation=1\n";

#define SKIP_WITHOUT_X_TOOLS()                 \
    if (!OnPath("Xvfb") || !OnPath("xdotool")) \
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh)"

// The program on a private Xvfb of `depth` bits, with a settings file already there.
struct Desktop {
    std::unique_ptr<XServer> server;
    e2e::KeptFolder folder;
    std::unique_ptr<GameSession> session;

    std::string settingsFile() const { return folder / "config/morvaine/tavrine.ini"; }
    std::string log() const { return e2e::ReadFile(folder / "morvaine.log"); }
};

std::string StartDesktop(Desktop* d, int depth = 24) {
    std::string error;
    d->server = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error, true, depth);
    if (!d->server) return error;
    setenv("DISPLAY", d->server->display().c_str(), 1);
    std::filesystem::create_directories(d->folder / "config/morvaine");
    std::ofstream(d->settingsFile()) << SETTINGS;
    GameStart start{MORVAINE_PROGRAM, d->folder.path,     d->folder / "config",
                    1'700'000'000,    {"--game", "4242"}, {}};
    d->session = GameSession::Start(start, &error);
    return d->session ? std::string() : error;
}

// The deal of game 4242 as the runner shows it, whose upper rows tell that the deal is on the
// screen.
e2e::Picture ReferenceDeal() {
    e2e::Run run =
        e2e::RunScript("key Return\nshot deal.png\n", {"--screen", "1024x768", "--game", "4242"});
    e2e::Picture deal;
    EXPECT_TRUE(e2e::ReadPng(run.folder + "/deal.png", &deal)) << run.stderrText;
    e2e::RemoveFolder(run.folder);
    return deal;
}

TEST(DisplayGoesAway, TheProgramEndsAtOnceWithAStatusAndTheSettingsStayWhole) {
    SKIP_WITHOUT_X_TOOLS();
    e2e::Picture deal = ReferenceDeal();
    ASSERT_GT(deal.width, 0);
    struct Moment {
        const char* what;
        // Brings the program to the moment, failing the test when it cannot.
        std::function<void(GameSession&)> reach;
    };
    const Moment moments[] = {
        {"while the splash shows",
         [](GameSession& session) {
             unsigned long notice = session.newWindow({}, WINDOW_TIMEOUT_MS);
             ASSERT_NE(notice, 0u) << "no notice";
             ASSERT_TRUE(session.settle(notice));
             ASSERT_TRUE(
                 session.xdotool("windowfocus --sync " + std::to_string(notice) + " key Return"));
             // The splash stays three seconds on the main window, which comes up with it.
             ASSERT_NE(session.newWindow({notice}, WINDOW_TIMEOUT_MS), 0u) << "no main window";
         }},
        {"while it waits for input",
         [&deal](GameSession& session) {
             RealPlayer real(session, deal, TABLEAU_TOP);
             real.dismissNoticeAndWaitForDeal();
             ASSERT_FALSE(real.failed()) << real.failure();
         }},
        {"during a drag",
         [&deal](GameSession& session) {
             RealPlayer real(session, deal, TABLEAU_TOP);
             real.dismissNoticeAndWaitForDeal();
             real.press(264, 317);
             for (int step = 1; step <= 8; ++step)
                 real.move(264 + 10 * step, 317 + 12 * step);
             ASSERT_FALSE(real.failed()) << real.failure();
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        Desktop desktop;
        ASSERT_EQ(StartDesktop(&desktop), "");
        moment.reach(*desktop.session);
        if (HasFatalFailure()) return;
        desktop.session->closeDisplay();
        desktop.server->Kill();
        EXPECT_EQ(desktop.session->waitForExit(END_TIMEOUT_MS), LOST_DISPLAY_STATUS)
            << desktop.log();
        EXPECT_NE(desktop.log().find("the connection to the X server was lost"), std::string::npos)
            << desktop.log();
        EXPECT_EQ(e2e::ReadFile(desktop.settingsFile()), SETTINGS);
    }
}

// An 8-bit display has only a palette, which the program's pixels do not go through: it says so
// and ends, rather than showing every window as a plain rectangle.
TEST(DisplayGoesAway, AnEightBitDisplayIsRefusedWithTheReason) {
    SKIP_WITHOUT_X_TOOLS();
    Desktop desktop;
    ASSERT_EQ(StartDesktop(&desktop, 8), "");
    EXPECT_EQ(desktop.session->waitForExit(END_TIMEOUT_MS), NO_DISPLAY_STATUS) << desktop.log();
    EXPECT_NE(desktop.log().find("colour depth is not supported"), std::string::npos)
        << desktop.log();
    EXPECT_EQ(e2e::ReadFile(desktop.settingsFile()), SETTINGS);
}

}  // namespace
}  // namespace sdltest
