// class_cursor_test.cpp: class registration, default placement, cursors and icons.
#include "platform/gdi/gdi_internal.h"
#include "platform/inspect.h"
#include "tests/platform/user/user_fixture.h"

namespace usertest {
namespace {

using Classes = UserTest;

// Class names are compared without regard to case, both when registering and when creating a
// window. A name already taken, by the program or by a built-in class, is refused.
TEST_F(Classes, NamesAreTakenOnceWhateverTheirCase) {
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "recorder";  // the fixture registered "Recorder"
    EXPECT_EQ(RegisterClass(&wc), FALSE);
    wc.lpszClassName = "Static";  // a class of the stand-in
    EXPECT_EQ(RegisterClass(&wc), FALSE);
    wc.lpszClassName = "BrandNew";
    EXPECT_NE(RegisterClass(&wc), FALSE);
    // The lookup must find "BrandNew" although the spelling differs.
    EXPECT_NE(CreateWindow("BRANDNEW", "", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 1, nullptr), 0);
}

TEST_F(Classes, DefaultPlacementCascadesAndTakesThreeQuartersOfTheScreen) {
    host::headless::SetUsableScreen(800, 600);
    HWND a = CreateWindow(PLAIN_CLASS, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                          0, 0, 1, nullptr);
    HWND b = CreateWindow(PLAIN_CLASS, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                          0, 0, 1, nullptr);
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    EXPECT_EQ(ra.right - ra.left, 600);
    EXPECT_EQ(ra.bottom - ra.top, 450);
    EXPECT_EQ(rb.left - ra.left, 26);
    EXPECT_EQ(rb.top - ra.top, 26);
}

TEST_F(Classes, TheHourglassLastsUntilThePointerMovesOverAClassWithACursor) {
    HWND h = MakeShownWindow();
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    ASSERT_NE(wait, 0);
    // SetCursor returns the cursor it replaces, which shows that the arrow was in effect before.
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(host::headless::Cursor(), host::CursorShape::Wait);
    EXPECT_EQ(inspect::Windows()[0].cursor, "wait");
    // The move only takes effect once the messages are pumped; the window's class then puts its
    // own cursor back.
    QueueMouse(host::EventKind::MouseMove, h, POINT{20, 20});
    PumpMessages();
    EXPECT_EQ(host::headless::Cursor(), host::CursorShape::Arrow);

    WNDCLASS wc{};
    // hCursor stays 0 from the initializer, which makes this a class without a cursor.
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "NoCursor";
    RegisterClass(&wc);
    HWND bare = MakeShownWindow("NoCursor");
    SetCursor(wait);
    QueueMouse(host::EventKind::MouseMove, bare, POINT{20, 20});
    PumpMessages();
    EXPECT_EQ(host::headless::Cursor(), host::CursorShape::Wait);  // no class cursor: left as set
    EXPECT_EQ(LoadCursor(1, "mine"), 0);
}

TEST_F(Classes, IconsComeFromTheProgramOrTheSystem) {
    HICON app = LoadIcon(0, IDI_APPLICATION);
    EXPECT_NE(app, 0);
    // Loading the same system icon again gives the same handle, not a new one.
    EXPECT_EQ(LoadIcon(0, IDI_APPLICATION), app);
    EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(1)), 0);
    EXPECT_NE(LoadIcon(1, "testicon"), 0);
    // The lookup falls back to the system's icons when the program has none under that name.
    EXPECT_EQ(LoadIcon(1, IDI_APPLICATION), app);  // not the program's: the system's
}

TEST_F(Classes, AnIconStaticTakesTheIconsSizeAndShowsIt) {
    HWND h = MakeShownWindow();
    HWND icon = CreateWindow("STATIC", "TestIcon", WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 100,
                             100, h, 0, 1, nullptr);
    RECT r;
    GetClientRect(icon, &r);
    EXPECT_EQ(r.right, 32);
    EXPECT_EQ(r.bottom, 32);
    PumpMessages();
    EXPECT_EQ(ClientPixel(icon, 3, 3), gdi::PixelFromColorref(RGB(128, 0, 0)));
    EXPECT_EQ(ClientPixel(icon, 28, 28), gdi::PixelFromColorref(RGB(255, 255, 0)));
}

}  // namespace
}  // namespace usertest
