// paint_test.cpp: update regions and painting: BeginPaint's erase and clip, paints that touch only
// what was invalid, GetDC outside a paint, and ScrollWindow.
#include <functional>
#include <random>

#include "platform/gdi/gdi_internal.h"
#include "platform/user/window_internal.h"
#include "tests/platform/user/user_fixture.h"

namespace usertest {
namespace {

using Paint = UserTest;

// The test picture: cells of 5 x 3 pixels, each its own colour, so a pixel painted from the wrong
// place shows.
constexpr int CELL_W = 5, CELL_H = 3;
COLORREF CellColor(int cx, int cy) {
    return RGB((cx * 37) & 0xFF, (cy * 91) & 0xFF, ((cx + cy) * 13) & 0xFF);
}
uint32_t PicturePixel(int x, int y) {
    return gdi::PixelFromColorref(CellColor(x / CELL_W, y / CELL_H));
}

// Starts at the cell that holds the area's corner and draws whole cells, so it may reach past the
// area: a left edge of 12 starts with the cell at 10. Cutting off the overhang is left to the clip
// of the DC, which is what the painting tests rely on.
void PaintPicture(HDC dc, const RECT& area) {
    for (int cy = area.top / CELL_H; cy * CELL_H < area.bottom; ++cy)
        for (int cx = area.left / CELL_W; cx * CELL_W < area.right; ++cx) {
            HBRUSH brush = CreateSolidBrush(CellColor(cx, cy));
            RECT cell{cx * CELL_W, cy * CELL_H, (cx + 1) * CELL_W, (cy + 1) * CELL_H};
            FillRect(dc, &cell, brush);
            // Freed for each cell, since a test below compares the number of live brushes before
            // and after.
            DeleteObject(brush);
        }
}

// A handler that paints the picture over whatever it is asked to paint.
Handler PicturePainter() {
    return [](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        PaintPicture(dc, ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    };
}

RECT ClientOf(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    return r;
}

// Draws through GetDC, outside any paint, so it changes the pixels but leaves the update region
// alone.
void FillClient(HWND h, int stockBrush) {
    HDC dc = GetDC(h);
    RECT r = ClientOf(h);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(stockBrush)));
    ReleaseDC(h, dc);
}

TEST_F(Paint, RandomSmallInvalidationsPaintOnlyWhatWasInvalidAndEndAsOneWholePaint) {
    HWND h = MakeShownWindow();
    SetHandler(PicturePainter());
    RECT client = ClientOf(h);
    int baseDCs = gdi::LiveDCs(), baseBrushes = gdi::LiveBrushes();
    std::mt19937 random(20240601);
    gdi::Region covered;
    for (int step = 0;
         step < 3000 && covered.Area() < static_cast<long>(client.right) * client.bottom; ++step) {
        gdi::Surface before = Frame(h);
        std::uniform_int_distribution<int> x(-10, client.right + 5), y(-10, client.bottom + 5),
            size(1, 30);
        RECT r{x(random), y(random), 0, 0};
        r.right = r.left + size(random);
        r.bottom = r.top + size(random);
        InvalidateRect(h, &r, step % 3 == 0);
        UpdateWindow(h);
        RECT inside = gdi::IntersectRects(r, client);
        if (!gdi::RectEmpty(inside)) covered.Add(inside);
        POINT o = user::ClientOriginInFrame(*user::WindowFromHandle(h));
        const gdi::Surface& after = Frame(h);
        for (int py = 0; py < after.height; ++py)
            for (int px = 0; px < after.width; ++px) {
                int cx = px - o.x, cy = py - o.y;
                bool invalid = cx >= inside.left && cx < inside.right && cy >= inside.top &&
                               cy < inside.bottom;
                uint32_t want = invalid ? PicturePixel(cx, cy) : before.at(px, py);
                ASSERT_EQ(after.at(px, py), want) << "step " << step << " at " << cx << "," << cy;
            }
    }
    ASSERT_EQ(covered.Area(), static_cast<long>(client.right) * client.bottom);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            ASSERT_EQ(ClientPixel(h, x, y), PicturePixel(x, y)) << x << "," << y;
    EXPECT_EQ(gdi::LiveDCs(), baseDCs);
    EXPECT_EQ(gdi::LiveBrushes(), baseBrushes);
}

TEST_F(Paint, BeginPaintValidatesFirstAndErasesTheWholeRegionWhenAnyPartAskedForIt) {
    HWND h = MakeShownWindow();
    FillClient(h, BLACK_BRUSH);
    PAINTSTRUCT seen{};
    int paints = 0;
    SetHandler([&](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        ++paints;
        HDC dc = LoggedBeginPaint(hwnd, &seen);
        MSG msg;
        EXPECT_FALSE(
            PeekMessage(&msg, hwnd, WM_PAINT, WM_PAINT, PM_NOREMOVE));  // validated already
        EndPaint(hwnd, &seen);
        (void)dc;
        return 0;
    });
    RECT a{10, 10, 20, 20}, b{50, 40, 60, 45};
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, TRUE);
    IgnoreMessages({WM_NCPAINT});
    UpdateWindow(h);
    EXPECT_TRUE(SequenceIs(h, {{WM_PAINT, How::Sent}, {WM_ERASEBKGND, How::InBeginPaint}}));
    EXPECT_EQ(seen.fErase, FALSE);
    EXPECT_EQ(seen.rcPaint.left, 10);
    EXPECT_EQ(seen.rcPaint.top, 10);
    EXPECT_EQ(seen.rcPaint.right, 60);
    EXPECT_EQ(seen.rcPaint.bottom, 45);
    EXPECT_EQ(ClientPixel(h, 15, 15), 0xFFFFFFu);  // erased though invalidated without erase
    EXPECT_EQ(ClientPixel(h, 30, 30), 0u);         // between the two: neither erased nor painted
    ClearLog();
    InvalidateRect(h, &a, FALSE);
    UpdateWindow(h);
    EXPECT_TRUE(SequenceIs(h, {{WM_PAINT, How::Sent}}));
    EXPECT_EQ(paints, 2);
}

TEST_F(Paint, AClassWithoutBrushLeavesTheEraseToThePaint) {
    // All fields start at zero, so the class has no background brush and DefWindowProc has nothing
    // to erase with. BeginPaint then reports in fErase that the erase is still to be done.
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "RecorderHollow";
    RegisterClass(&wc);
    HWND h = MakeShownWindow("RecorderHollow");
    PAINTSTRUCT seen{};
    SetHandler([&](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        BeginPaint(hwnd, &seen);
        EndPaint(hwnd, &seen);
        return 0;
    });
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    EXPECT_NE(seen.fErase, FALSE);
    // Without an erase asked for, nothing is left to do and the flag stays clear, even for this
    // class.
    InvalidateRect(h, nullptr, FALSE);
    UpdateWindow(h);
    EXPECT_EQ(seen.fErase, FALSE);
}

TEST_F(Paint, GetDCDrawsAtOnceOverChildrenAndValidatesNothing) {
    HWND h = MakeShownWindow();
    HWND child = MakeChild(h, PLAIN_CLASS, WS_VISIBLE, 10, 10, 30, 30);
    // The child's own first paint has to be over, or it could later cover the black drawn across
    // it.
    PumpMessages();
    FillClient(h, BLACK_BRUSH);
    EXPECT_EQ(ClientPixel(h, 20, 20), 0u);  // over the child: children are not cut out
    EXPECT_EQ(ClientPixel(child, 0, 0), 0u);
    POINT o = user::ClientOriginInFrame(*user::WindowFromHandle(h));
    EXPECT_EQ(OnScreen(h).at(o.x + 50, o.y + 50), 0u);  // shown at once
    RECT small{0, 0, 5, 5};
    // Sets up a pending update, so that the drawing after it can be shown not to remove it.
    InvalidateRect(h, &small, FALSE);
    FillClient(h, GRAY_BRUSH);
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, h, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    ValidateRect(h, nullptr);

    // With WS_CLIPCHILDREN the same drawing must leave the child out, so its pixel keeps the white
    // of its background.
    HWND clipping = MakeShownWindow(PLAIN_CLASS, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    HWND inner = MakeChild(clipping, PLAIN_CLASS, WS_VISIBLE, 10, 10, 30, 30);
    PumpMessages();
    FillClient(clipping, BLACK_BRUSH);
    EXPECT_EQ(ClientPixel(inner, 5, 5), 0xFFFFFFu);
    // A handle that is no DC of the window is refused with 0.
    EXPECT_EQ(ReleaseDC(h, 0x7777), 0);
}

// The update region of a window, for the scrolling checks.
const gdi::Region& UpdateOf(HWND h) {
    return user::WindowFromHandle(h)->update;
}

TEST_F(Paint, ScrollWindowMovesExactlyTheBandAndInvalidatesWhatItUncovered) {
    HWND h = MakeShownWindow();
    SetHandler(PicturePainter());
    InvalidateRect(h, nullptr, FALSE);
    UpdateWindow(h);
    RECT client = ClientOf(h);
    gdi::Surface before = Frame(h);
    POINT o = user::ClientOriginInFrame(*user::WindowFromHandle(h));
    RECT band{0, 20, client.right, 100};
    ScrollWindow(h, 0, -8, &band, nullptr);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            // With no clip rectangle the moved pixels land where they go, above the band too.
            bool moved = y >= 12 && y < 92;
            uint32_t want = moved ? before.at(o.x + x, o.y + y + 8) : before.at(o.x + x, o.y + y);
            ASSERT_EQ(ClientPixel(h, x, y), want) << x << "," << y;
        }
    EXPECT_EQ(UpdateOf(h).Area(), static_cast<long>(client.right) * 8);
    RECT b = UpdateOf(h).Bounds();
    EXPECT_EQ(b.top, 92);
    EXPECT_EQ(b.bottom, 100);
    EXPECT_TRUE(user::WindowFromHandle(h)->eraseOwed);
    UpdateWindow(h);
    for (int x = 0; x < client.right; ++x)
        EXPECT_EQ(ClientPixel(h, x, 95), PicturePixel(x, 95));
}

TEST_F(Paint, ScrollingBothWaysUncoversAnLAndCarriesThePendingUpdate) {
    HWND h = MakeShownWindow();
    HWND child = MakeChild(h, PLAIN_CLASS, WS_VISIBLE, 50, 50, 10, 10);
    PumpMessages();
    RECT client = ClientOf(h);
    RECT pending{100, 100, 110, 110};
    InvalidateRect(h, &pending, FALSE);
    ScrollWindow(h, 5, 4, nullptr, nullptr);
    const gdi::Region& u = UpdateOf(h);
    gdi::Region l(RECT{0, 0, client.right, 4});
    l.Add(RECT{0, 0, 5, client.bottom});
    for (const RECT& r : l.Rects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                ASSERT_TRUE(u.Contains(x, y)) << x << "," << y;
    EXPECT_TRUE(u.Contains(100, 100));  // the old pending part stays
    EXPECT_TRUE(u.Contains(109, 113));  // and follows the content
    EXPECT_FALSE(u.Contains(50, 50));
    RECT childRect = user::WindowFromHandle(child)->rect;
    EXPECT_EQ(childRect.left, 55);  // the whole client area scrolled: children go with it
    EXPECT_EQ(childRect.top, 54);
    ValidateRect(h, nullptr);
    RECT band{0, 0, 40, 40};
    ScrollWindow(h, 0, 10, &band, nullptr);
    EXPECT_EQ(user::WindowFromHandle(child)->rect.left, 55);  // a band scroll leaves them
}

// Every kind of drawing, outside a paint and inside one whose painter narrows its own clip: the
// screen shows all of what was drawn, so no stale pixel stays behind.
TEST_F(Paint, TheScreenFollowsWhatEveryKindOfDrawingChanged) {
    HWND h = MakeShownWindow();
    PumpMessages();
    HDC windowDC = GetDC(h);
    HBITMAP picture = CreateCompatibleBitmap(windowDC, 6, 4);
    HDC memory = CreateCompatibleDC(windowDC);
    ReleaseDC(h, windowDC);
    HGDIOBJ previous = SelectObject(memory, picture);
    RECT all{0, 0, 6, 4};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    struct Drawing {
        const char* what;
        std::function<void(HDC)> draw;
    };
    const Drawing drawings[] = {
        {"Rectangle", [](HDC dc) { Rectangle(dc, 13, 17, 40, 29); }},
        {"FillRect",
         [](HDC dc) {
             RECT r{50, 5, 61, 90};
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         }},
        {"TextOut, opaque", [](HDC dc) { TextOut(dc, 70, 40, "Wg", 2); }},
        {"TextOut, transparent",
         [](HDC dc) {
             SetBkMode(dc, TRANSPARENT);
             SetTextColor(dc, RGB(200, 0, 0));
             TextOut(dc, 90, 60, "Ij", 2);
         }},
        {"DrawText with an underline and a tab",
         [](HDC dc) {
             RECT r{100, 100, 240, 130};
             DrawText(dc, "a\t&Bc", -1, &r, DT_EXPANDTABS | DT_SINGLELINE);
         }},
        {"BitBlt", [memory](HDC dc) { BitBlt(dc, 150, 10, 6, 4, memory, 0, 0, SRCCOPY); }},
        {"StretchBlt",
         [memory](HDC dc) { StretchBlt(dc, 170, 20, 18, 12, memory, 0, 0, 6, 4, SRCCOPY); }},
        {"a copy within the window",
         [](HDC dc) { BitBlt(dc, 5, 120, 60, 30, dc, 10, 10, SRCCOPY); }},
    };
    for (const Drawing& d : drawings) {
        HDC dc = GetDC(h);
        d.draw(dc);
        ReleaseDC(h, dc);
        EXPECT_TRUE(Frame(h).pixels == OnScreen(h).pixels) << d.what;
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(picture);

    RECT strip{20, 30, 200, 40};
    SetHandler([](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        ExcludeClipRect(dc, 0, 0, 60, 35);
        RECT client = ClientOf(hwnd);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
        EndPaint(hwnd, &ps);
        return 0;
    });
    InvalidateRect(h, &strip, FALSE);
    PumpMessages();
    EXPECT_EQ(ClientPixel(h, 100, 35), gdi::PixelFromColorref(RGB(64, 64, 64)));
    EXPECT_TRUE(Frame(h).pixels == OnScreen(h).pixels) << "a paint that narrows its clip";
    ScrollWindow(h, 7, -5, nullptr, nullptr);
    PumpMessages();
    EXPECT_TRUE(Frame(h).pixels == OnScreen(h).pixels) << "ScrollWindow";
}

TEST_F(Paint, ADCKeptPastItsWindowNamesNothing) {
    HWND h = MakeShownWindow();
    // Counted before GetDC, so the equal count after DestroyWindow shows that the window took its
    // DC with it.
    int baseDCs = gdi::LiveDCs();
    HDC dc = GetDC(h);
    DestroyWindow(h);
    EXPECT_EQ(gdi::LiveDCs(), baseDCs);
    RECT r{0, 0, 10, 10};
    // The old handle must fail quietly: nothing is drawn and the answer is 0.
    EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(ReleaseDC(h, dc), 0);
}

// A hidden window has nothing on the screen to repair, so the call leaves no paint waiting.
// Showing it then makes the whole window due without a further call.
TEST_F(Paint, InvalidatingAHiddenWindowCollectsNothing) {
    HWND h = MakeWindow();
    InvalidateRect(h, nullptr, TRUE);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    ShowWindow(h, SW_SHOW);
    EXPECT_TRUE(PeekMessage(&msg, 0, WM_PAINT, WM_PAINT, PM_NOREMOVE));  // shown: all of it is due
}

}  // namespace
}  // namespace usertest
