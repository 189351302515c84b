// windows_test.cpp: the SDL host's windows on a real X server: pixels read back from the server,
// position and size at each scale, titles, owners, hiding and destroying, user resizes.
#include <gtest/gtest.h>

#include "tests/sdl/host_fixture.h"

namespace sdltest {
namespace {

using host::Event;
using host::EventKind;

TEST_P(ScaledHost, PresentedPixelsReadBackExactlyFromTwoWindows) {
    gdi::Surface first = Pattern(160, 100, 1), second = Pattern(120, 80, 2);
    host::SurfaceId a = showSurface(40, 30, first, "Morvaine test A");
    showSurface(300, 200, second, "Morvaine test B", a);
    int s = scale();

    unsigned long windowA = windowOf("Morvaine test A"), windowB = windowOf("Morvaine test B");
    XProbe::Geometry where;
    ASSERT_TRUE(probe_->geometry(windowA, &where));
    EXPECT_EQ(where.x, 40 * s);
    EXPECT_EQ(where.y, 30 * s);
    EXPECT_EQ(where.width, 160 * s);
    EXPECT_EQ(where.height, 100 * s);
    EXPECT_EQ(Difference(Enlarged(first, s), probe_->pixels(windowA)), "");
    EXPECT_EQ(Difference(Enlarged(second, s), probe_->pixels(windowB)), "");
    // An owned surface is kept above its owner.
    EXPECT_EQ(probe_->transientFor(windowB), windowA);
}

// The host at each scale, checking what one present of a part of a window shows.
class PresentingHost : public ScaledHost {
  protected:
    // Shows `before` as a window at 40, 30, presents `after` inside `dirty` alone, and checks that
    // the window then shows `after` there and `before` elsewhere; and, hidden and shown again (the
    // X server keeps no pixels of an unmapped window), that it is repainted from the framebuffer as
    // it stands.
    void expectDirtyAreaThenExposeReadBack(const gdi::Surface& before, const gdi::Surface& after,
                                           RECT dirty, const char* title) {
        host::SurfaceId a = showSurface(40, 30, before, title);
        unsigned long window = windowOf(title);
        EXPECT_EQ(Difference(Enlarged(before, scale()), probe_->pixels(window)), "");

        present(a, after, dirty);
        settle();
        gdi::Surface expected = before;
        for (int y = dirty.top; y < dirty.bottom; ++y)
            for (int x = dirty.left; x < dirty.right; ++x)
                expected.at(x, y) = after.at(x, y);
        EXPECT_EQ(Difference(Enlarged(expected, scale()), probe_->pixels(window)), "");

        host::ShowSurface(a, false);
        settle();
        host::ShowSurface(a, true);
        settle();
        EXPECT_EQ(Difference(Enlarged(after, scale()), probe_->pixels(window)), "");
    }
};

TEST_P(PresentingHost, OnlyTheDirtyRectangleReachesTheScreenAndAnExposeShowsItAgain) {
    expectDirtyAreaThenExposeReadBack(Pattern(160, 100, 3), Pattern(160, 100, 4),
                                      RECT{20, 10, 70, 40}, "Morvaine dirty");
}

// A server on another machine shares no memory: every area then goes through the connection.
class HostWithoutSharedMemory : public PresentingHost {
  protected:
    bool sharedMemory() const override { return false; }
};

TEST_P(HostWithoutSharedMemory, PresentedAreasAndExposesStillReadBackExactly) {
    expectDirtyAreaThenExposeReadBack(Pattern(400, 300, 9), Pattern(400, 300, 10),
                                      RECT{30, 20, 110, 130}, "Morvaine unshared");
}

TEST_P(ScaledHost, SurfacesMoveResizeRetitleHideAndGo) {
    host::SurfaceId a = showSurface(40, 30, Pattern(160, 100, 5), "Morvaine move");
    unsigned long window = windowOf("Morvaine move");
    int s = scale();

    host::MoveSurface(a, 100, 120, 200, 150);
    gdi::Surface bigger = Pattern(200, 150, 6);
    present(a, bigger, RECT{0, 0, 200, 150});
    settle();
    XProbe::Geometry where;
    ASSERT_TRUE(probe_->geometry(window, &where));
    EXPECT_EQ(where.x, 100 * s);
    EXPECT_EQ(where.y, 120 * s);
    EXPECT_EQ(where.width, 200 * s);
    EXPECT_EQ(where.height, 150 * s);
    EXPECT_EQ(Difference(Enlarged(bigger, s), probe_->pixels(window)), "");

    // Titles are Windows-1252; the desktop is told them in UTF-8.
    host::SetSurfaceTitle(a, "Caf\xE9 \x80 5");
    settle();
    EXPECT_EQ(probe_->title(window), "Caf\u00E9 \u20AC 5");

    host::ShowSurface(a, false);
    settle();
    ASSERT_TRUE(probe_->geometry(window, &where));
    EXPECT_FALSE(where.viewable);

    host::DestroySurface(a);
    settle();
    EXPECT_FALSE(probe_->geometry(window, &where));
}

TEST_P(ScaledHost, UserResizeIsToldOnceInFramebufferPixels) {
    host::SurfaceId a = showSurface(40, 30, Pattern(160, 100, 7), "Morvaine resize");
    unsigned long window = windowOf("Morvaine resize");
    int s = scale();

    xdotool("windowsize " + std::to_string(window) + " " + std::to_string(300 * s) + " " +
            std::to_string(240 * s));
    std::vector<Event> resized = OfKind(settle(), EventKind::Resized);
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0].surface, a);
    EXPECT_EQ(resized[0].width, 300);
    EXPECT_EQ(resized[0].height, 240);

    // The program answering with the size it was told is no new resize.
    host::MoveSurface(a, 40, 30, 300, 240);
    present(a, Pattern(300, 240, 8), RECT{0, 0, 300, 240});
    EXPECT_TRUE(OfKind(settle(), EventKind::Resized).empty());
}

TEST_P(ScaledHost, UsableScreenIsTheDisplayInProgramPixels) {
    host::ScreenSize screen = host::UsableScreen();
    EXPECT_EQ(screen.width, SCREEN_WIDTH / scale());
    EXPECT_EQ(screen.height, SCREEN_HEIGHT / scale());
}

std::string ScaleName(const ::testing::TestParamInfo<int>& info) {
    return "scale" + std::to_string(info.param);
}
INSTANTIATE_TEST_SUITE_P(Scales, ScaledHost, ::testing::Values(1, 2), ScaleName);
INSTANTIATE_TEST_SUITE_P(Scales, PresentingHost, ::testing::Values(1, 2), ScaleName);
INSTANTIATE_TEST_SUITE_P(Scales, HostWithoutSharedMemory, ::testing::Values(1, 2), ScaleName);

}  // namespace
}  // namespace sdltest
