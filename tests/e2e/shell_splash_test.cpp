// shell_splash_test.cpp: the start-up's splash, which takes no message while it shows: the program
// runs here in the test's own process, and the headless host shows the test the screen during the
// wait.
#include <gtest/gtest.h>

#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "shell/main_window.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/in_process.h"

namespace {

// Runs WinMain inside the test and looks at it through two hooks of the headless host. The wait
// hook samples the cursor and the screen while the splash holds the program up; the idle hook
// dismisses the notice and later lets the program end. Both write to locals of the test, which are
// judged once WinMain has returned.
constexpr uint32_t CLOTH = 0x007F00;
constexpr int LOGO_WIDTH = 216, LOGO_HEIGHT = 260;

struct DuringTheSplash {
    int waits = 0;
    uint32_t waited = 0;
    // Starts as the shape the test does not expect, so a wait hook that never ran cannot pass for
    // an hourglass.
    host::CursorShape cursor = host::CursorShape::Arrow;
    uint32_t corner = 0, outline = 0, besideTheLogo = 0;
    int logoPixelsNotCloth = 0;
};

// Starts the program in this process, dismisses the notice, and lets the host close the main window
// once the deal waits for input; answers the cursor then. The hooks a test set are taken away.
host::CursorShape StartAndEndAtTheDeal() {
    bool noticeDismissed = false;
    host::CursorShape cursorAtTheDeal = host::CursorShape::Wait;
    host::headless::SetIdleHook([&]() {
        if (noticeDismissed) {
            cursorAtTheDeal = host::headless::Cursor();
            return false;  // the host, starved, closes the main window
        }
        e2e::QueueReturnForTopWindow();
        noticeDismissed = true;
        return true;
    });
    char commandLine[] = "";
    // Another test of this process may have started the program already: its class is registered.
    HINSTANCE previous = inspect::ClassRegistered("MainClass") ? 1 : 0;
    EXPECT_EQ(WinMain(1, previous, commandLine, SW_SHOWNORMAL), 0);
    host::headless::SetIdleHook(nullptr);
    host::headless::SetWaitHook(nullptr);
    host::headless::SetPresentHook(nullptr);
    return cursorAtTheDeal;
}

TEST(Splash, ShowsOverTheClothWithTheHourglassForThreeSeconds) {
    std::string folder = e2e::StartHeadlessInTempSettings();

    DuringTheSplash seen;
    host::headless::SetWaitHook([&](uint32_t now, uint32_t until) {
        ++seen.waits;
        seen.waited = until - now;
        seen.cursor = host::headless::Cursor();
        const gdi::Surface* screen = host::headless::OnScreen(inspect::SurfaceOf(MainWindow()));
        POINT o{};
        if (!screen || !inspect::ClientOriginInFrame(MainWindow(), &o)) return;
        RECT client;
        GetClientRect(MainWindow(), &client);
        int w = client.right, h = client.bottom;
        int x0 = (w - LOGO_WIDTH) / 2, y0 = (h - LOGO_HEIGHT) / 2;
        seen.outline = screen->at(o.x, o.y + h / 2);
        seen.corner = screen->at(o.x + 5, o.y + 5);
        seen.besideTheLogo = screen->at(o.x + x0 - 3, o.y + h / 2);
        for (int y = y0; y < y0 + LOGO_HEIGHT; ++y)
            for (int x = x0; x < x0 + LOGO_WIDTH; ++x)
                if (screen->at(o.x + x, o.y + y) != CLOTH) ++seen.logoPixelsNotCloth;
    });
    host::CursorShape cursorAtTheDeal = StartAndEndAtTheDeal();

    EXPECT_EQ(seen.waits, 1);
    EXPECT_EQ(seen.waited, 3000u)
        << "loading costs no virtual time, so the wait is the whole splash";
    EXPECT_EQ(seen.cursor, host::CursorShape::Wait) << "the hourglass shows during the splash";
    EXPECT_EQ(cursorAtTheDeal, host::CursorShape::Arrow);
    EXPECT_EQ(seen.outline, 0x000000u) << "the cloth's left outline";
    EXPECT_EQ(seen.corner, CLOTH);
    EXPECT_EQ(seen.besideTheLogo, CLOTH);
    EXPECT_GT(seen.logoPixelsNotCloth, LOGO_WIDTH * LOGO_HEIGHT / 4)
        << "the picture is on the screen";
    e2e::RemoveFolder(folder);
}

// The splash reaches the screen with the hourglass before the card pictures are loaded: what the
// start-up draws first is not held back while it loads.
TEST(Splash, ReachesTheScreenBeforeTheCardsAreLoaded) {
    std::string folder = e2e::StartHeadlessInTempSettings();

    int bitmapsAtTheSplash = -1, bitmapsAtTheWait = -1;
    host::CursorShape cursorAtTheSplash = host::CursorShape::Arrow;
    host::headless::SetPresentHook([&](host::SurfaceId id) {
        if (bitmapsAtTheSplash >= 0 || MainWindow() == 0 || id != inspect::SurfaceOf(MainWindow()))
            return;
        const gdi::Surface* screen = host::headless::OnScreen(id);
        POINT o{};
        if (!screen || !inspect::ClientOriginInFrame(MainWindow(), &o)) return;
        if (screen->at(o.x + 5, o.y + 5) != CLOTH) return;
        bitmapsAtTheSplash = inspect::Resources().bitmaps;
        cursorAtTheSplash = host::headless::Cursor();
    });
    host::headless::SetWaitHook(
        [&](uint32_t, uint32_t) { bitmapsAtTheWait = inspect::Resources().bitmaps; });
    StartAndEndAtTheDeal();

    ASSERT_GE(bitmapsAtTheSplash, 0) << "the splash never reached the screen";
    EXPECT_EQ(cursorAtTheSplash, host::CursorShape::Wait);
    EXPECT_GT(bitmapsAtTheWait, bitmapsAtTheSplash + 50)
        << "the card pictures are loaded after the splash is shown, before the wait";
    e2e::RemoveFolder(folder);
}

}  // namespace
