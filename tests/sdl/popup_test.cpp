// popup_test.cpp: menus' pop-ups on a real X server: one inside its owner is drawn into the
// owner's window with no window of its own mapped, and takes the pointer and the keyboard there;
// one that sticks out of its owner is a window of its own.
#include <gtest/gtest.h>

#include "tests/sdl/host_fixture.h"

namespace sdltest {
namespace {

using host::Event;
using host::EventKind;
using host::SurfaceKind;

// `under` with `over` laid on it with its top-left at (x, y).
gdi::Surface Laid(gdi::Surface under, const gdi::Surface& over, int x, int y) {
    for (int oy = 0; oy < over.height; ++oy)
        for (int ox = 0; ox < over.width; ++ox)
            under.at(x + ox, y + oy) = over.at(ox, oy);
    return under;
}

TEST_P(ScaledHost, APopUpInsideItsOwnerIsDrawnIntoTheOwnersWindow) {
    gdi::Surface table = Pattern(160, 100, 1), items = Pattern(40, 30, 2);
    host::SurfaceId owner = showSurface(40, 30, table, "Morvaine owner");
    unsigned long window = windowOf("Morvaine owner");
    host::SurfaceId popup =
        showSurface(60, 50, items, "Morvaine popup", owner, SurfaceKind::PopupMenu);
    int s = scale();

    XProbe::Geometry where;
    ASSERT_TRUE(probe_->geometry(probe_->findWindow("Morvaine popup"), &where));
    EXPECT_FALSE(where.viewable) << "the pop-up maps no window of its own";
    EXPECT_EQ(Difference(Enlarged(Laid(table, items, 20, 20), s), probe_->pixels(window)), "");

    // Over the pop-up the pointer is the pop-up's, in its own pixels; beside it the owner's.
    xdotool("mousemove " + windowPoint(window, 25, 35));
    std::vector<Event> moves = OfKind(settle(), EventKind::MouseMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().surface, popup);
    EXPECT_EQ(moves.back().x, 5);
    EXPECT_EQ(moves.back().y, 15);
    xdotool("mousemove " + windowPoint(window, 19, 35));
    moves = OfKind(settle(), EventKind::MouseMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().surface, owner);
    EXPECT_EQ(moves.back().x, 19);
    xdotool("windowfocus --sync " + std::to_string(window));
    settle();
    xdotool("key a");
    std::vector<Event> downs = OfKind(settle(), EventKind::KeyDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].surface, popup) << "a pop-up just shown has the keyboard";

    // What either of them presents shows through the other's part only where it is uncovered.
    gdi::Surface items2 = Pattern(40, 30, 3), table2 = Pattern(160, 100, 4);
    present(popup, items2, RECT{0, 0, 40, 30});
    settle();
    EXPECT_EQ(Difference(Enlarged(Laid(table, items2, 20, 20), s), probe_->pixels(window)), "");
    present(owner, table2, RECT{0, 0, 160, 100});
    settle();
    EXPECT_EQ(Difference(Enlarged(Laid(table2, items2, 20, 20), s), probe_->pixels(window)), "");

    // Hidden, it leaves the owner as the owner's framebuffer holds it, and the input to the owner.
    host::ShowSurface(popup, false);
    settle();
    EXPECT_EQ(Difference(Enlarged(table2, s), probe_->pixels(window)), "");
    xdotool("mousemove " + windowPoint(window, 25, 35) + " key b");
    std::vector<Event> events = settle();
    moves = OfKind(events, EventKind::MouseMove);
    downs = OfKind(events, EventKind::KeyDown);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().surface, owner);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].surface, owner);

    // Opened again elsewhere inside the owner, it is drawn there.
    host::MoveSurface(popup, 100, 80, 40, 30);
    host::ShowSurface(popup, true);
    settle();
    EXPECT_EQ(Difference(Enlarged(Laid(table2, items2, 60, 50), s), probe_->pixels(window)), "");
}

TEST_P(ScaledHost, APopUpThatSticksOutOfItsOwnerIsAWindowOfItsOwn) {
    gdi::Surface table = Pattern(160, 100, 5), items = Pattern(40, 30, 6);
    host::SurfaceId owner = showSurface(40, 30, table, "Morvaine short owner");
    unsigned long ownerWindow = windowOf("Morvaine short owner");
    // 10 pixels below the owner's bottom edge.
    host::SurfaceId popup =
        showSurface(60, 110, items, "Morvaine long popup", owner, SurfaceKind::PopupMenu);
    int s = scale();

    unsigned long window = windowOf("Morvaine long popup");
    XProbe::Geometry where;
    ASSERT_TRUE(probe_->geometry(window, &where));
    EXPECT_TRUE(where.viewable);
    EXPECT_EQ(where.x, 60 * s);
    EXPECT_EQ(where.y, 110 * s);
    EXPECT_EQ(where.width, 40 * s);
    EXPECT_EQ(where.height, 30 * s);
    EXPECT_EQ(probe_->transientFor(window), ownerWindow);
    EXPECT_EQ(Difference(Enlarged(items, s), probe_->pixels(window)), "");

    // Moved inside the owner while shown, it is drawn there and its window goes.
    host::MoveSurface(popup, 50, 40, 40, 30);
    settle();
    ASSERT_TRUE(probe_->geometry(window, &where));
    EXPECT_FALSE(where.viewable);
    EXPECT_EQ(Difference(Enlarged(Laid(table, items, 10, 10), s), probe_->pixels(ownerWindow)), "");
}

}  // namespace
}  // namespace sdltest
