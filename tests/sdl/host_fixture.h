// host_fixture.h: the SDL host started on a private Xvfb display, and helpers to drive and read it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "tests/sdl/x_server.h"

namespace sdltest {

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 1024;

// Starts Xvfb and the host at the scale `scale()` answers; skips the test when Xvfb or xdotool is
// missing.
class HostOnXvfb : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    virtual int scale() const { return 1; }
    // Whether the X server offers shared memory (MIT-SHM) to the host.
    virtual bool sharedMemory() const { return true; }
    // Called once the X server runs, before the host opens it (to change the keyboard map).
    virtual void beforeStart() {}

    // Lets the X server and the host exchange what is pending for `ms`, then takes every event.
    std::vector<host::Event> settle(int ms = 250);
    // The X window of the surface titled `title`, waiting for it to appear; fails the test if not.
    unsigned long windowOf(const std::string& title);
    // Creates, shows and presents a surface whose framebuffer (kept by the fixture, as the stand-in
    // keeps each window's) holds `frame`; answers its id.
    host::SurfaceId showSurface(int x, int y, const gdi::Surface& frame, const char* title,
                                host::SurfaceId owner = 0,
                                host::SurfaceKind kind = host::SurfaceKind::Window);
    // Replaces the pixels of the surface's framebuffer with `pixels` and presents `dirty` of it.
    void present(host::SurfaceId id, const gdi::Surface& pixels, const RECT& dirty);
    // Runs xdotool with `arguments`; fails the test when it fails.
    void xdotool(const std::string& arguments);
    // A window-relative point for xdotool that lands on framebuffer pixel (x, y) at the scale: its
    // last screen pixel, so that the host must divide and not round.
    std::string windowPoint(unsigned long window, int x, int y) const;

    std::unique_ptr<XServer> server_;
    std::unique_ptr<XProbe> probe_;

  private:
    bool started_ = false;
    std::map<host::SurfaceId, std::unique_ptr<gdi::Surface>> frames_;
};

// The same at each scale of the parameter.
class ScaledHost : public HostOnXvfb, public ::testing::WithParamInterface<int> {
  protected:
    int scale() const override { return GetParam(); }
};

// A picture in which neighbouring pixels differ, so that a shifted or scaled copy shows.
gdi::Surface Pattern(int width, int height, uint32_t seed);
// Each pixel of `frame` as a `scale` x `scale` block.
gdi::Surface Enlarged(const gdi::Surface& frame, int scale);
// Empty when `actual` equals `expected`, else where and how it first differs and how often.
std::string Difference(const gdi::Surface& expected, const gdi::Surface& actual);

// The events of `kind` among `events`.
std::vector<host::Event> OfKind(const std::vector<host::Event>& events, host::EventKind kind);

// The processor time this process has used, in seconds.
double ProcessorSeconds();

}  // namespace sdltest
