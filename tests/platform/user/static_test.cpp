// static_test.cpp: the STATIC control: its text on the parent's colours, its border, and clicks
// passing through it to the parent.
#include "platform/gdi/gdi_internal.h"
#include "platform/inspect.h"
#include "tests/platform/user/user_fixture.h"

namespace usertest {
namespace {

using Static = UserTest;

TEST_F(Static, ClicksPassThroughToTheParentInItsCoordinates) {
    HWND h = MakeShownWindow();
    HWND label =
        CreateWindow("STATIC", "Score", WS_CHILD | WS_VISIBLE, 40, 40, 100, 20, h, 0, 1, nullptr);
    PumpMessages();
    ClearLog();
    IgnoreMessages({WM_NCHITTEST, WM_SETCURSOR});
    QueueMouse(host::EventKind::ButtonDown, h, POINT{45, 50});
    QueueMouse(host::EventKind::ButtonUp, h, POINT{45, 50});
    PumpMessages();
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].hwnd, h);
    EXPECT_EQ(Log()[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(Log()[0].lParam, MAKELONG(45, 50));
    (void)label;
}

TEST_F(Static, PaintsItsTextOnTheParentsBrushInsideItsBorder) {
    HWND h = MakeShownWindow();
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    SetHandler([green](HWND, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_CTLCOLOR) return std::nullopt;
        SetBkMode(static_cast<HDC>(wParam), TRANSPARENT);
        SetTextColor(static_cast<HDC>(wParam), RGB(255, 255, 0));
        return green;
    });
    HWND label = CreateWindow("STATIC", "Score: 12", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_RIGHT,
                              10, 10, 200, 20, h, 0, 1, nullptr);
    RECT client;
    GetClientRect(label, &client);
    EXPECT_EQ(client.right, 198);  // the border takes a pixel each side
    PumpMessages();
    EXPECT_EQ(ClientPixel(h, 10, 10), 0u);                                        // the border
    EXPECT_EQ(ClientPixel(label, 0, 0), gdi::PixelFromColorref(RGB(0, 128, 0)));  // the brush
    int yellow = 0, yellowLeft = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (ClientPixel(label, x, y) == gdi::PixelFromColorref(RGB(255, 255, 0))) {
                ++yellow;
                if (x < client.right / 2) ++yellowLeft;
            }
    EXPECT_GT(yellow, 20);     // the text is there
    EXPECT_EQ(yellowLeft, 0);  // right-aligned
    SetWindowText(label, "");
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, label, WM_PAINT, WM_PAINT, PM_NOREMOVE));  // shown by a repaint
    SetHandler(nullptr);
    DestroyWindow(h);
    DeleteObject(green);
}

TEST_F(Static, InspectionReportsChildrenWithTheirClassTextAndPlace) {
    HWND h = MakeShownWindow();
    CreateWindow("STATIC", "Hello", WS_CHILD | WS_VISIBLE, 5, 6, 70, 20, h, static_cast<HMENU>(7),
                 1, nullptr);
    auto windows = inspect::Windows();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0].children.size(), 1u);
    const auto& c = windows[0].children[0];
    EXPECT_EQ(c.className, "STATIC");
    EXPECT_EQ(c.id, 7);
    EXPECT_EQ(c.text, "Hello");
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.rect.left, 5);
    EXPECT_EQ(c.rect.bottom, 26);
    EXPECT_EQ(windows[0].className, PLAIN_CLASS);
    EXPECT_EQ(windows[0].cursor, "arrow");
}

}  // namespace
}  // namespace usertest
