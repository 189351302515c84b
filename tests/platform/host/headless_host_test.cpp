// headless_host_test.cpp: the headless host's clocks, event queue, idle rule, screen and pictures.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/host/headless/headless.h"

namespace hh = host::headless;

namespace {

class HeadlessHost : public ::testing::Test {
  protected:
    void SetUp() override { hh::Reset(); }
    void TearDown() override { hh::Reset(); }

    static host::Event Key(int vk) {
        host::Event e;
        e.kind = host::EventKind::KeyDown;
        e.vk = vk;
        return e;
    }
};

TEST_F(HeadlessHost, ClocksMoveOnlyWhenTold) {
    hh::SetCalendarSeconds(1'000'000);
    EXPECT_EQ(host::TickMs(), 0u);
    EXPECT_EQ(host::CalendarSeconds(), 1'000'000u);
    // The calendar counts whole seconds of the same time: 2,500 ms shows as 2 seconds. The odd 500
    // ms is kept, not dropped, so the further 1,500 ms below reach 1,000,004 and not 1,000,003.
    hh::AdvanceMs(2'500);
    EXPECT_EQ(host::TickMs(), 2'500u);
    EXPECT_EQ(host::CalendarSeconds(), 1'000'002u);
    host::WaitUntilTick(4'000);
    EXPECT_EQ(host::TickMs(), 4'000u);
    host::WaitUntilTick(3'000);  // already past: no change
    EXPECT_EQ(host::TickMs(), 4'000u);
    EXPECT_EQ(host::CalendarSeconds(), 1'000'004u);
}

TEST_F(HeadlessHost, WaitUntilTickComparesAcrossTheWrap) {
    hh::SetTickMs(0xFFFF'FF00u);
    // Order is judged by the 32-bit difference: 0x100 - 0xFFFFFF00 wraps to 0x200, so the target
    // lies 512 ms ahead although its number is smaller.
    host::WaitUntilTick(0x100);  // after the wrap: later
    EXPECT_EQ(host::TickMs(), 0x100u);
    // Seen from 0x100 this is 0x110 (272) ms back, so the larger number must not move the clock.
    host::WaitUntilTick(0xFFFF'FFF0u);  // before the wrap: earlier
    EXPECT_EQ(host::TickMs(), 0x100u);
}

TEST_F(HeadlessHost, EventsComeInOrderAndDelayedOnesWait) {
    hh::QueueEvent(Key(1));
    // The delay counts from the current tick, 0 here, so key 2 is due at 300 and key 3, queued
    // later without a delay, overtakes it.
    hh::QueueEvent(Key(2), 300);
    hh::QueueEvent(Key(3));
    host::Event e;
    ASSERT_TRUE(host::NextEvent(&e, false));
    EXPECT_EQ(e.vk, 1);
    ASSERT_TRUE(host::NextEvent(&e, false));
    EXPECT_EQ(e.vk, 3);
    EXPECT_FALSE(host::NextEvent(&e, false));  // the delayed one is not due
    EXPECT_EQ(host::TickMs(), 0u);
    ASSERT_TRUE(host::NextEvent(&e, true));  // waiting for it moves the clock there
    EXPECT_EQ(e.vk, 2);
    EXPECT_EQ(host::TickMs(), 300u);
    // The stamp is the tick at which the event fell due, not the tick 0 at which it was queued.
    EXPECT_EQ(e.timeMs, 300u);
}

TEST_F(HeadlessHost, IdleHookIsAskedBeforeTheProgramBlocks) {
    int calls = 0;
    // True makes the host look at its queue again and, if that is still empty, ask again. The
    // lambda holds `calls` by reference, so it must not run once this test has returned.
    hh::SetIdleHook([&] {
        ++calls;
        if (calls == 1) return true;  // a command that only waits
        if (calls == 2) {
            hh::QueueEvent(Key(7));
            return true;
        }
        // Not reached here: the second call queues key 7, which ends the wait with `calls` at 2.
        return false;
    });
    host::Event e;
    EXPECT_FALSE(host::NextEvent(&e, false));
    EXPECT_EQ(calls, 0);  // polling never runs the hook
    ASSERT_TRUE(host::NextEvent(&e, true));
    EXPECT_EQ(e.vk, 7);
    EXPECT_EQ(calls, 2);
}

TEST_F(HeadlessHost, StarvedHostClosesTheMainSurfaceOnceThenReportsNoInput) {
    host::SurfaceId main = host::CreateSurface(0, 0, 10, 10, "main", 0);
    // The owned surface is the newer one, so the check below tells closing the ownerless surface
    // from closing the latest.
    host::CreateSurface(0, 0, 5, 5, "dialog", main);
    host::Event e;
    ASSERT_TRUE(host::NextEvent(&e, true));
    EXPECT_EQ(e.kind, host::EventKind::Close);
    EXPECT_EQ(e.surface, main);
    EXPECT_FALSE(hh::Starved());
    // The close is offered once. A second blocking call with nothing queued answers false instead
    // of hanging, and only then does the host count as starved.
    EXPECT_FALSE(host::NextEvent(&e, true));
    EXPECT_TRUE(hh::Starved());
    hh::QueueEvent(Key(1));
    EXPECT_FALSE(hh::Starved());
    ASSERT_TRUE(host::NextEvent(&e, true));
    EXPECT_EQ(e.vk, 1);
}

TEST_F(HeadlessHost, TimedWaitsJumpToTheDeadlineOrToAnEventBeforeIt) {
    host::Event e;
    hh::QueueEvent(Key(1), 500);
    // The event due at 500 stays queued, and the clock stops at the deadline, 200.
    EXPECT_FALSE(host::NextEventUntil(&e, 200));  // nothing before the deadline
    EXPECT_EQ(host::TickMs(), 200u);
    // The wait ends at the event's tick, 500, and does not run on to 1000.
    ASSERT_TRUE(host::NextEventUntil(&e, 1000));
    EXPECT_EQ(e.vk, 1);
    EXPECT_EQ(host::TickMs(), 500u);
    EXPECT_FALSE(host::NextEventUntil(&e, 400));  // a deadline already past: nothing, no jump
    EXPECT_EQ(host::TickMs(), 500u);
}

TEST_F(HeadlessHost, AHeldButtonIsLetGoWhenTheScriptRunsOut) {
    host::SurfaceId main = host::CreateSurface(0, 0, 10, 10, "main", 0);
    host::Event down;
    down.kind = host::EventKind::ButtonDown;
    down.surface = main;
    hh::QueueEvent(down);
    host::Event e;
    // Taking the press from the queue is what leaves the button held, with nothing scripted to
    // release it.
    ASSERT_TRUE(host::NextEvent(&e, false));
    // A loop repeating while the button is held gets the release instead of waiting for ever.
    ASSERT_TRUE(host::NextEventUntil(&e, 50));
    EXPECT_EQ(e.kind, host::EventKind::ButtonUp);
    // The release made up by the host names no surface, unlike the scripted press.
    EXPECT_EQ(e.surface, 0);
    // The release comes only once; after it a timed wait runs out as usual, and a blocking one
    // gets the close.
    EXPECT_FALSE(host::NextEventUntil(&e, 100));
    ASSERT_TRUE(host::NextEvent(&e, true));
    EXPECT_EQ(e.kind, host::EventKind::Close);
}

TEST_F(HeadlessHost, PresentCopiesOnlyTheDirtyRectangleToTheScreen) {
    host::SurfaceId id = host::CreateSurface(3, 4, 8, 6, "t", 0);
    gdi::Surface frame(8, 6, 0x112233);
    // Right and bottom are exclusive: x 2 to 4 and y 1 to 2, six pixels in the surface's own
    // coordinates, whatever its place at 3,4.
    host::Present(id, frame, RECT{2, 1, 5, 3});
    const gdi::Surface* screen = hh::OnScreen(id);
    ASSERT_NE(screen, nullptr);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(screen->at(x, y), inside ? 0x112233u : 0u) << x << "," << y;
        }
    host::Present(id, frame, RECT{-5, -5, 100, 100});  // clipped, not overrun
    EXPECT_EQ(hh::OnScreen(id)->at(7, 5), 0x112233u);
}

TEST_F(HeadlessHost, SurfacesAreListedWithTheirState) {
    host::SurfaceId a = host::CreateSurface(1, 2, 30, 40, "A", 0);
    host::SurfaceId b = host::CreateSurface(5, 6, 7, 8, "B", a);
    host::ShowSurface(a, true);
    host::SetSurfaceTitle(a, "A2");
    host::MoveSurface(b, 9, 9, 20, 10);
    auto list = hh::Surfaces();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, "A2");
    EXPECT_TRUE(list[0].visible);
    EXPECT_EQ(list[1].owner, a);
    EXPECT_EQ(list[1].width, 20);
    // Resizing through `MoveSurface` resizes the screen picture as well as the listed size.
    EXPECT_EQ(hh::OnScreen(b)->width, 20);
    host::DestroySurface(a);
    EXPECT_EQ(hh::OnScreen(a), nullptr);
    // Destroying an owner does not take the surface it owns along: B is still listed.
    EXPECT_EQ(hh::Surfaces().size(), 1u);
}

TEST_F(HeadlessHost, ScreenSizeCursorAndClipboardAreKept) {
    EXPECT_EQ(host::UsableScreen().width, 1024);
    hh::SetUsableScreen(800, 600);
    EXPECT_EQ(host::UsableScreen().height, 600);
    host::SetCursorShape(host::CursorShape::Wait);
    EXPECT_EQ(hh::Cursor(), host::CursorShape::Wait);
    host::SetClipboardText("abc");
    EXPECT_EQ(host::ClipboardText(), "abc");
}

TEST_F(HeadlessHost, PngHoldsExactlyTheRegionsPixels) {
    gdi::Surface pixels(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.at(x, y) = static_cast<uint32_t>(0x10000 * x + 0x100 * y + 7);
    std::string path = (std::filesystem::temp_directory_path() / "headless_host_test.png").string();
    RECT region{1, 1, 4, 3};
    std::string error;
    ASSERT_TRUE(hh::WriteSurfacePng(pixels, &region, path, &error)) << error;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> data(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, data.data(), 0, nullptr));
    ASSERT_EQ(image.width, 3u);
    ASSERT_EQ(image.height, 2u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const png_byte* p = &data[(y * 3 + x) * 3];
            EXPECT_EQ(p[0], x + 1);
            EXPECT_EQ(p[1], y + 1);
            EXPECT_EQ(p[2], 7);
        }
    std::remove(path.c_str());
}

TEST_F(HeadlessHost, PngFailuresAreReported) {
    gdi::Surface pixels(2, 2);
    std::string error;
    EXPECT_FALSE(hh::WriteSurfacePng(pixels, nullptr, "/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
    // Left equals right, so the region has no width and there is no picture to write.
    RECT empty{1, 1, 1, 2};
    EXPECT_FALSE(hh::WriteSurfacePng(pixels, &empty, "/tmp/unused.png", &error));
    EXPECT_FALSE(hh::WritePng(99, nullptr, "/tmp/unused.png", &error));
}

}  // namespace
