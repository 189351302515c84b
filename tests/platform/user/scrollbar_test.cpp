// scrollbar_test.cpp: the window's vertical scroll bar: its range and position calls, the thumb's
// place, and the codes each kind of click and drag sends, the thumb never moving by itself.
#include <algorithm>

#include "platform/inspect.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_internal.h"
#include "tests/platform/user/user_fixture.h"

namespace usertest {
namespace {

using host::EventKind;
using inspect::ScrollPart;

class ScrollBar : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        h = MakeShownWindow(PLAIN_CLASS, WS_OVERLAPPEDWINDOW | WS_VSCROLL);
        SetHandler([this](HWND, UINT m, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (m == WM_VSCROLL) {
                codes.push_back(wParam);
                positions.push_back(static_cast<int16_t>(LOWORD(lParam)));
                // In the 16-bit layout of this message the high word names a scroll bar control.
                // The bar here belongs to the window itself, so there is none to name.
                EXPECT_EQ(HIWORD(lParam), 0);
                return 0;
            }
            return std::nullopt;
        });
    }

    // Gives the part's place as it is now. The thumb's point changes with the position and the
    // range, so ask again after setting either.
    POINT Part(ScrollPart part) {
        POINT p{};
        EXPECT_TRUE(inspect::ScrollPartPoint(h, part, &p));
        return p;
    }

    // Presses at `at`, moves to each of `moves`, releases `holdMs` after the press.
    void PressAndRelease(POINT at, uint32_t holdMs, const std::vector<POINT>& moves = {}) {
        QueueMouseAtScreen(EventKind::ButtonDown, at);
        uint32_t t = 0;
        for (POINT m : moves)
            QueueMouseAtScreen(EventKind::MouseMove, m, t += 10);
        QueueMouseAtScreen(EventKind::ButtonUp, moves.empty() ? at : moves.back(),
                           std::max(holdMs, t + 10));
        MSG msg;
        while (host::headless::PendingEvents() > 0) {
            ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
            LoggedDispatch(msg);
        }
        PumpMessages();
    }

    HWND h = 0;
    std::vector<WPARAM> codes;
    std::vector<int> positions;
};

TEST_F(ScrollBar, EachKindOfClickSendsItsCodeThenEndScrollAndTheThumbStays) {
    // With the thumb in the middle there is shaft on both sides of it, so both PageUp and PageDown
    // have a place to click.
    SetScrollPos(h, SB_VERT, 50, TRUE);
    struct Case {
        ScrollPart part;
        WPARAM code;
    };
    const Case cases[] = {
        {ScrollPart::UpArrow, SB_LINEUP},
        {ScrollPart::DownArrow, SB_LINEDOWN},
        {ScrollPart::PageUp, SB_PAGEUP},
        {ScrollPart::PageDown, SB_PAGEDOWN},
    };
    for (const Case& c : cases) {
        codes.clear();
        PressAndRelease(Part(c.part), 10);
        EXPECT_EQ(codes, (std::vector<WPARAM>{c.code, SB_ENDSCROLL})) << static_cast<int>(c.part);
        EXPECT_EQ(GetScrollPos(h, SB_VERT), 50);
    }
}

TEST_F(ScrollBar, AHeldArrowRepeatsAfter200msThenEvery50ms) {
    PressAndRelease(Part(ScrollPart::DownArrow), 320);
    // At 0, 200, 250 and 300 ms, then the release.
    EXPECT_EQ(codes, (std::vector<WPARAM>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN,
                                          SB_ENDSCROLL}));
}

TEST_F(ScrollBar, AHeldShaftStopsRepeatingWhenTheThumbReachesThePointer) {
    // The program moves the thumb a page at a time, as a real one does.
    SetHandler([this](HWND hwnd, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_VSCROLL) return std::nullopt;
        codes.push_back(wParam);
        if (wParam == SB_PAGEDOWN)
            SetScrollPos(hwnd, SB_VERT, GetScrollPos(hwnd, SB_VERT) + 10, TRUE);
        return 0;
    });
    POINT target = Part(ScrollPart::DownArrow);
    target.y -= 30;  // in the shaft, a little above the down arrow
    PressAndRelease(target, 2000);
    size_t pages = std::count(codes.begin(), codes.end(), static_cast<WPARAM>(SB_PAGEDOWN));
    EXPECT_GT(pages, 3u);
    EXPECT_LT(pages, 10u);  // 2 s of holding would give 37: it stopped under the pointer
    EXPECT_EQ(codes.back(), static_cast<WPARAM>(SB_ENDSCROLL));
}

TEST_F(ScrollBar, DraggingTheThumbTracksEachChangeAndReportsTheLastAtRelease) {
    SetScrollRange(h, SB_VERT, 0, 20, TRUE);
    POINT thumb = Part(ScrollPart::Thumb);
    POINT target;
    ASSERT_TRUE(inspect::ThumbPointForPosition(h, 12, &target));
    // Two moves, first halfway and then to the place for 12, give the drag a change to track on
    // the way.
    PressAndRelease(thumb, 0, {POINT{thumb.x, (thumb.y + target.y) / 2}, target});
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(codes.front(), static_cast<WPARAM>(SB_THUMBTRACK));
    // The first message carries the position the thumb had when it was pressed, before any move.
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(codes[codes.size() - 2], static_cast<WPARAM>(SB_THUMBPOSITION));
    EXPECT_EQ(positions[positions.size() - 2], 12);
    EXPECT_EQ(codes.back(), static_cast<WPARAM>(SB_ENDSCROLL));
    // Covers the tracking messages between the first and the closing pair. For tracks at 0, 6 and
    // 12, then the final position and the end, size is 5 and i takes 1 and 2. Writing i + 2 on the
    // left avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 2 < codes.size(); ++i) {
        EXPECT_EQ(codes[i], static_cast<WPARAM>(SB_THUMBTRACK));
        EXPECT_NE(positions[i], positions[i - 1]);  // only changes are tracked
    }
    // The handler never calls SetScrollPos, so the thumb's real position is still 0 after a drag
    // to 12.
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);
}

TEST_F(ScrollBar, AThumbDraggedFarAcrossTheBarGoesBack) {
    SetScrollRange(h, SB_VERT, 0, 20, TRUE);
    POINT thumb = Part(ScrollPart::Thumb);
    POINT target;
    ASSERT_TRUE(inspect::ThumbPointForPosition(h, 15, &target));
    // Same height as position 15 but 60 pixels to the left, so only the sideways distance can
    // account for the 0 reported at the release.
    POINT away{target.x - 60, target.y};
    PressAndRelease(thumb, 0, {target, away});
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[codes.size() - 2], static_cast<WPARAM>(SB_THUMBPOSITION));
    EXPECT_EQ(positions[positions.size() - 2], 0);
}

TEST_F(ScrollBar, ThumbGeometryOverlapsTheArrowsAtTheEnds) {
    user::Window* w = user::WindowFromHandle(h);
    RECT bar = user::ComputeLayout(*w, 300, 200).vscroll;
    int length = bar.bottom - bar.top;
    user::ScrollBarState state{0, 100, 0};
    user::BarGeometry atMin = user::ComputeBarGeometry(bar, state, 0);
    // An arrow is 17 pixels long and the thumb starts at 16, so they share one line. The same
    // happens at the lower end.
    EXPECT_EQ(atMin.thumb.top, bar.top + 16);
    // The room is what remains for the thumb to travel: the bar less two arrows and the thumb,
    // plus the two shared lines. For the length of 175 checked below that is 175 - 34 - 17 + 2 =
    // 126.
    EXPECT_EQ(atMin.room, length - 2 * 17 - 17 + 2);
    user::BarGeometry atMax = user::ComputeBarGeometry(bar, state, 100);
    EXPECT_EQ(atMax.thumb.bottom, bar.bottom - 16);
    user::BarGeometry half = user::ComputeBarGeometry(bar, state, 50);
    // Adding half the range before dividing rounds to the nearest pixel: (126 * 50 + 50) / 100 =
    // 63, which puts the top at 79 from the bar's top.
    EXPECT_EQ(half.thumb.top, bar.top + 16 + (atMin.room * 50 + 50) / 100);
    // The way back takes the thumb's top measured from the top of the bar, here 79, and must
    // return the position it was computed from.
    EXPECT_EQ(user::PositionForThumbTop(bar, state, half.thumb.top - bar.top), 50);
    EXPECT_EQ(length, 200 - 27 + 2);  // from the line above the client area to the one below
}

TEST_F(ScrollBar, AnEmptyRangeTakesTheBarAwayAndResizesTheClientArea) {
    std::vector<LPARAM> sizes;
    SetHandler([&](HWND, UINT m, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (m == WM_SIZE) sizes.push_back(lParam);
        return std::nullopt;
    });
    SetScrollRange(h, SB_VERT, 0, 0, TRUE);
    // The size message arrives during the call itself, as nothing pumps messages in between.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0]), 300 - 8);
    EXPECT_FALSE(inspect::Windows()[0].hasVScroll);
    // Asking for no redraw doesn't keep the bar from coming back: the client area shrinks from 292
    // to 276 and the window is told.
    SetScrollRange(h, SB_VERT, 0, 40, FALSE);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(LOWORD(sizes[1]), 300 - 24);
    // SetScrollPos returns the position before the call, not the one it sets.
    EXPECT_EQ(SetScrollPos(h, SB_VERT, 99, TRUE), 0);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 40);  // clamped
    SetScrollRange(h, SB_VERT, 10, 5, TRUE);  // not a range: ignored
    EXPECT_EQ(inspect::Windows()[0].vscroll.max, 40);
    SetScrollRange(h, SB_VERT, 0, 20, FALSE);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 20);  // kept inside the new range
}

TEST_F(ScrollBar, SettingThePositionRedrawsTheThumbOnlyWhenAsked) {
    SetScrollRange(h, SB_VERT, 0, 10, TRUE);
    // A copy of the pixels, which later drawing in the window can't change.
    gdi::Surface before = Frame(h);
    SetScrollPos(h, SB_VERT, 5, FALSE);
    EXPECT_EQ(Frame(h).pixels, before.pixels);
    // Uses 6 rather than 5 again, so that this call has a change of its own to draw.
    SetScrollPos(h, SB_VERT, 6, TRUE);
    EXPECT_NE(Frame(h).pixels, before.pixels);
    POINT thumb = Part(ScrollPart::Thumb);
    POINT six;
    ASSERT_TRUE(inspect::ThumbPointForPosition(h, 6, &six));
    EXPECT_EQ(thumb.y, six.y);
}

}  // namespace
}  // namespace usertest
