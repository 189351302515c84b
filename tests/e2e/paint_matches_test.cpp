// paint_matches_test.cpp: what morvaine-headless shows of a table is what a whole paint of that
// table draws: the runner's shot against PaintTable run here, in the test's own process, on a
// window of the test's own with the same card set and the same deal.
#include <gtest/gtest.h>

#include "model/deal.h"
#include "model/rules.h"
#include "model/table.h"
#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "tests/e2e/e2e_support.h"
#include "view/card_images.h"
#include "view/geometry.h"
#include "view/paint.h"

namespace {

constexpr int CLIENT_WIDTH = 766, CLIENT_HEIGHT = 410;  // the large cards' window
constexpr int STATUS_BAR_TOP = CLIENT_HEIGHT - 18;      // the runner's window shows its status bar

LRESULT PaintOnly(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintTable(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The table as PaintTable draws it whole, on a bare window whose client area is the main window's.
e2e::Picture PaintHere() {
    WNDCLASS wc{};
    wc.lpfnWndProc = PaintOnly;
    wc.hInstance = 1;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "PaintCheck";
    RegisterClass(&wc);
    // With a sizing frame, a caption and a scroll bar but no menu: 24 and 27 pixels of frame.
    HWND window = CreateWindow("PaintCheck", "paint", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0,
                               CLIENT_WIDTH + 24, CLIENT_HEIGHT + 27, 0, 0, 1, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    gdi::Surface client;
    EXPECT_TRUE(inspect::ClientPixels(window, &client));
    e2e::Picture picture;
    picture.width = client.width;
    picture.height = client.height;
    picture.pixels = client.pixels;
    DestroyWindow(window);
    return picture;
}

TEST(PaintMatchesRunner, ShotOfADealtAndPlayedTableEqualsAWholePaint) {
    // The deal comes at 3.3 s of virtual time: --clock 4 shuffles from the calendar second 7.
    e2e::Run run = e2e::RunScript("button 100\nclick 39 155\nclick 39 155\nshot table.png\n",
                                  {"--clock", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    e2e::Picture shot;
    ASSERT_TRUE(e2e::ReadPng(run.folder + "/table.png", &shot));
    ASSERT_EQ(shot.width, CLIENT_WIDTH);
    ASSERT_EQ(shot.height, CLIENT_HEIGHT);

    host::headless::Reset();
    host::headless::SetUsableScreen(1024, 768);
    host::headless::SetCalendarSeconds(7);
    variationFlags = 0;
    DealGame(true);
    TurnStock();
    TurnStock();
    currentSizeClass = SIZE_LARGE;
    ApplySizeClass(SIZE_LARGE);
    scrollPosition = 0;
    cachedMaxCharWidth = 0;
    cachedTextHeight = 0;
    SetCardImageInstance(1);
    DeleteCardImages();
    ASSERT_TRUE(LoadCardImages(SIZE_LARGE));
    e2e::Picture painted = PaintHere();
    DeleteCardImages();

    int differing = 0;
    for (int y = 0; y < STATUS_BAR_TOP; ++y)
        for (int x = 0; x < CLIENT_WIDTH; ++x)
            if (shot.at(x, y) != painted.at(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "pixels above the status bar that differ";
}

}  // namespace
