// game_desktop_test.cpp: the real program on a private Xvfb as a window manager sees it and as a
// person uses it: a chosen game dealt as the runner deals it, a click after Alt held while a dialog
// closes, the windows' kinds, owners, sizes and icon (xprop), and dialogs placed over the main
// window after the user has moved it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/sdl/game_players.h"
#include "tests/sdl/game_session.h"
#include "tests/sdl/x_server.h"

namespace sdltest {
namespace {

using nlohmann::json;

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
const char* const GAME = "4242";
constexpr int STOCK_X = 39, STOCK_Y = 156;
constexpr int TABLEAU_TOP = 210;
constexpr int WINDOW_TIMEOUT_MS = 10000;

const MenuChoice INFORMATION_ABOUT{"Information/About", 90, {"Help", "About"}, 1};
const MenuChoice GAME_LOAD{
    "Game/Load",
    12,
    {"New", "Restart", "Save", "Load", "Variations", "-", "Undo", "reDo", "-", "Exit"},
    3};
constexpr int LOAD_OK = 101;
constexpr int ABOUT_OK = 100;

// What the runner shows of the same game: the deal, the table after one and two stock turns, and
// the About dialog's OK button.
struct Reference {
    e2e::Run run;
    e2e::Picture deal, turnedOnce, turnedTwice;
    Box aboutOk, loadOk;
};

Box FirstButton(const json& dump, int id) {
    const json* control = e2e::FindChild(dump.at("windows").back(), id);
    if (control == nullptr) return Box{};
    const json& r = control->at("rect");
    return Box{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
}

Reference RunReference() {
    Reference r;
    r.run = e2e::RunScript(
        "key Return\nshot deal.png\n"
        "menu Information/About\ndump about.json\nkey Return\n"
        "menu Game/Load\ndump load.json\nbutton 102\n"
        "click 39 156\nshot once.png\nclick 39 156\nshot twice.png\n",
        {"--screen", "1024x768", "--game", GAME});
    EXPECT_TRUE(e2e::ReadPng(r.run.folder + "/deal.png", &r.deal));
    EXPECT_TRUE(e2e::ReadPng(r.run.folder + "/once.png", &r.turnedOnce));
    EXPECT_TRUE(e2e::ReadPng(r.run.folder + "/twice.png", &r.turnedTwice));
    r.aboutOk = FirstButton(e2e::ReadJson(r.run.folder + "/about.json"), ABOUT_OK);
    r.loadOk = FirstButton(e2e::ReadJson(r.run.folder + "/load.json"), LOAD_OK);
    return r;
}

bool Same(const e2e::Picture& a, const e2e::Picture& b) {
    return a.width > 0 && a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// How the pictures differ, for a failure's message.
std::string Difference(const e2e::Picture& actual, const e2e::Picture& expected) {
    if (actual.width != expected.width || actual.height != expected.height)
        return "the sizes differ: " + std::to_string(actual.width) + "x" +
               std::to_string(actual.height) + " against " + std::to_string(expected.width) + "x" +
               std::to_string(expected.height);
    int wrong = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (actual.at(x, y) != expected.at(x, y) && wrong++ == 0) firstX = x, firstY = y;
    return std::to_string(wrong) + " pixels differ, the first at " + std::to_string(firstX) + ", " +
           std::to_string(firstY);
}

std::string Xprop(unsigned long window, const std::string& property) {
    return ShellOutput("xprop -id " + std::to_string(window) + " " + property + " 2>&1");
}

struct Desktop {
    std::unique_ptr<XServer> server;
    std::string folder;
    std::unique_ptr<GameSession> session;
    ~Desktop() {
        session.reset();
        if (!folder.empty() && !::testing::Test::HasFailure()) e2e::RemoveFolder(folder);
    }
};

// Starts Xvfb and the program on it with --game; an empty string, else what went wrong.
std::string StartDesktop(Desktop* d) {
    std::string error;
    d->server = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error);
    if (!d->server) return error;
    setenv("DISPLAY", d->server->display().c_str(), 1);
    d->folder = e2e::MakeTempFolder();
    std::filesystem::create_directories(d->folder + "/config");
    GameStart start{MORVAINE_PROGRAM, d->folder,        d->folder + "/config",
                    1'700'000'000,    {"--game", GAME}, {}};
    d->session = GameSession::Start(start, &error);
    return d->session ? std::string() : error;
}

#define SKIP_WITHOUT_X_TOOLS()                                     \
    if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("xprop")) \
    GTEST_SKIP() << "Xvfb, xdotool or xprop is not installed (scripts/install-deps.sh)"

TEST(DesktopOnXvfb, AChosenGameAndAClickAfterAltHeldWhileADialogCloses) {
    SKIP_WITHOUT_X_TOOLS();
    Reference reference = RunReference();
    ASSERT_EQ(reference.run.exitCode, 0) << reference.run.stderrText;
    ASSERT_GT(reference.aboutOk.right, 0) << "no OK in the About dialog";
    Desktop desktop;
    ASSERT_EQ(StartDesktop(&desktop), "");
    GameSession& session = *desktop.session;
    RealPlayer real(session, reference.deal, TABLEAU_TOP);
    real.dismissNoticeAndWaitForDeal();
    real.shot("deal");
    ASSERT_FALSE(real.failed()) << real.failure();
    // The real program, started at another second, deals the game the runner dealt.
    EXPECT_TRUE(Same(real.shots().at("deal"), reference.deal))
        << "--game " << GAME << " dealt another table";

    // Alt held down in the About dialog while it closes, by its mnemonic and by a click on OK, and
    // let go over the main window: the next click on the stock turns a card each time.
    struct Way {
        const char* name;
        std::function<void()> close;
        const e2e::Picture* after;
    };
    const Way ways[] = {
        {"Alt+O with Alt held on", [&] { real.key("o"); }, &reference.turnedOnce},
        {"OK clicked with Alt held", [&] { real.button(ABOUT_OK, reference.aboutOk); },
         &reference.turnedTwice},
    };
    for (const Way& way : ways) {
        real.menu(INFORMATION_ABOUT);
        unsigned long about = real.topWindow();
        ASSERT_EQ(session.nameOf(about), "About Morvaine") << way.name;
        ASSERT_TRUE(session.xdotool("keydown alt")) << way.name;
        way.close();
        bool gone = session.windowGone(about, WINDOW_TIMEOUT_MS);
        ASSERT_TRUE(session.xdotool("keyup alt")) << way.name;
        ASSERT_TRUE(gone) << way.name << ": the dialog stayed";
        real.click(STOCK_X, STOCK_Y);
        real.shot(way.name);
        ASSERT_FALSE(real.failed()) << way.name << ": " << real.failure();
        EXPECT_TRUE(Same(real.shots().at(way.name), *way.after))
            << way.name << ": the click on the stock did not turn a card: "
            << Difference(real.shots().at(way.name), *way.after);
    }
    e2e::RemoveFolder(reference.run.folder);
}

// The window manager is told what each window is: the main window an ordinary one with the
// program's icon at three sizes; the notice, the dialogs and the message boxes dialogs of a fixed
// size (the dialogs and message boxes kept above the main window); the menus' pop-ups pop-up menus.
TEST(DesktopOnXvfb, EachWindowTellsTheWindowManagerWhatItIs) {
    SKIP_WITHOUT_X_TOOLS();
    Reference reference = RunReference();
    ASSERT_EQ(reference.run.exitCode, 0) << reference.run.stderrText;
    Desktop desktop;
    ASSERT_EQ(StartDesktop(&desktop), "");
    GameSession& session = *desktop.session;

    unsigned long notice = session.newWindow({}, WINDOW_TIMEOUT_MS);
    ASSERT_NE(notice, 0u);
    auto expectFixedDialog = [&](unsigned long window, const std::string& what) {
        EXPECT_NE(Xprop(window, "_NET_WM_WINDOW_TYPE").find("= _NET_WM_WINDOW_TYPE_DIALOG"),
                  std::string::npos)
            << what;
        XProbe::Geometry g;
        ASSERT_TRUE(session.geometry(window, &g)) << what;
        std::string size = std::to_string(g.width) + " by " + std::to_string(g.height);
        std::string hints = Xprop(window, "WM_NORMAL_HINTS");
        EXPECT_NE(hints.find("minimum size: " + size), std::string::npos) << what << "\n" << hints;
        EXPECT_NE(hints.find("maximum size: " + size), std::string::npos) << what << "\n" << hints;
        // Motif hints: functions move and close only (0x24), no minimise or maximise.
        EXPECT_NE(Xprop(window, "_MOTIF_WM_HINTS").find("= 0x3, 0x24,"), std::string::npos) << what;
    };
    expectFixedDialog(notice, "the notice");

    RealPlayer real(session, reference.deal, TABLEAU_TOP);
    real.dismissNoticeAndWaitForDeal();
    ASSERT_FALSE(real.failed()) << real.failure();
    unsigned long main = real.mainWindow();
    EXPECT_NE(Xprop(main, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_NORMAL"),
              std::string::npos);
    EXPECT_NE(Xprop(main, "WM_TRANSIENT_FOR").find("not found"), std::string::npos);
    std::string icon = Xprop(main, "_NET_WM_ICON");
    for (const char* size : {"Icon (32 x 32)", "Icon (64 x 64)", "Icon (128 x 128)"})
        EXPECT_NE(icon.find(size), std::string::npos) << size;
    char owner[64];
    std::snprintf(owner, sizeof owner, "window id # 0x%lx", main);

    real.menu(INFORMATION_ABOUT);
    unsigned long about = real.topWindow();
    ASSERT_EQ(session.nameOf(about), "About Morvaine");
    expectFixedDialog(about, "the About dialog");
    EXPECT_NE(Xprop(about, "WM_TRANSIENT_FOR").find(owner), std::string::npos)
        << Xprop(about, "WM_TRANSIENT_FOR");
    real.key("Return");

    // Load with no name given: a message box says the file cannot be opened.
    real.menu(GAME_LOAD);
    real.button(LOAD_OK, reference.loadOk);
    unsigned long message = real.topWindow();
    ASSERT_FALSE(real.failed()) << real.failure();
    ASSERT_NE(message, main);
    expectFixedDialog(message, "the message box " + session.nameOf(message));
    EXPECT_NE(Xprop(message, "WM_TRANSIENT_FOR").find(owner), std::string::npos);
    real.key("Return");

    // The Game pop-up, opened by a click on the bar: inside the main window it is drawn into it,
    // and no window is mapped for it.
    std::vector<unsigned long> before = session.windows();
    gdi::Surface closed = session.pixels(main);
    std::string openGame = "mousemove --window " + std::to_string(main) + " 12 " +
                           std::to_string(real.menuBand() / 2) + " click 1";
    ASSERT_TRUE(session.xdotool(openGame));
    ASSERT_TRUE(session.settle(main));
    EXPECT_EQ(session.windows(), before);
    gdi::Surface open = session.pixels(main);
    EXPECT_NE(open.pixels, closed.pixels) << "the pop-up is shown in the main window";
    ASSERT_TRUE(session.xdotool("key Escape Escape"));
    ASSERT_TRUE(session.settle(main));

    // A main window too short for it: the pop-up sticks out, and is a window of its own, left open
    // while it is looked at.
    XProbe::Geometry size;
    ASSERT_TRUE(session.geometry(main, &size));
    ASSERT_TRUE(session.xdotool("windowsize --sync " + std::to_string(main) + " " +
                                std::to_string(size.width) + " 100"));
    ASSERT_TRUE(session.settle(main));
    ASSERT_TRUE(session.xdotool(openGame));
    unsigned long popup = session.newWindow(before, WINDOW_TIMEOUT_MS);
    ASSERT_NE(popup, 0u);
    EXPECT_NE(Xprop(popup, "_NET_WM_WINDOW_TYPE").find("= _NET_WM_WINDOW_TYPE_POPUP_MENU"),
              std::string::npos);
    EXPECT_NE(Xprop(popup, "WM_TRANSIENT_FOR").find(owner), std::string::npos);
    ASSERT_TRUE(session.xdotool("key Escape Escape"));
    EXPECT_TRUE(session.windowGone(popup, WINDOW_TIMEOUT_MS));
    e2e::RemoveFolder(reference.run.folder);
}

// A dialog is placed over the main window; once the user has moved the main window, it is placed
// over it where it now is.
TEST(DesktopOnXvfb, ADialogOpensOverTheMainWindowWhereTheUserMovedIt) {
    SKIP_WITHOUT_X_TOOLS();
    Reference reference = RunReference();
    ASSERT_EQ(reference.run.exitCode, 0) << reference.run.stderrText;
    Desktop desktop;
    ASSERT_EQ(StartDesktop(&desktop), "");
    GameSession& session = *desktop.session;
    RealPlayer real(session, reference.deal, TABLEAU_TOP);
    real.dismissNoticeAndWaitForDeal();
    ASSERT_FALSE(real.failed()) << real.failure();
    unsigned long main = real.mainWindow();

    // Where the About dialog lies from the main window's corner.
    auto aboutOffset = [&](int* dx, int* dy) {
        real.menu(INFORMATION_ABOUT);
        unsigned long about = real.topWindow();
        XProbe::Geometry m, a;
        ASSERT_TRUE(session.geometry(main, &m));
        ASSERT_TRUE(session.geometry(about, &a));
        ASSERT_EQ(session.nameOf(about), "About Morvaine");
        *dx = a.x - m.x;
        *dy = a.y - m.y;
        real.key("Return");
        ASSERT_TRUE(session.windowGone(about, WINDOW_TIMEOUT_MS));
    };
    int dx = 0, dy = 0;
    aboutOffset(&dx, &dy);
    XProbe::Geometry at;
    ASSERT_TRUE(session.geometry(main, &at));
    ASSERT_TRUE(session.xdotool("windowmove --sync " + std::to_string(main) + " " +
                                std::to_string(at.x - 100) + " " + std::to_string(at.y + 200)));
    XProbe::Geometry moved;
    ASSERT_TRUE(session.geometry(main, &moved));
    ASSERT_NE(moved.x, at.x) << "the window did not move";
    ASSERT_TRUE(session.settle(main));
    int movedDx = 0, movedDy = 0;
    aboutOffset(&movedDx, &movedDy);
    EXPECT_EQ(movedDx, dx);
    EXPECT_EQ(movedDy, dy);
    e2e::RemoveFolder(reference.run.folder);
}

}  // namespace
}  // namespace sdltest
