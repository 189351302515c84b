// x_errors_test.cpp: X errors about windows that are already gone, which the SDL host survives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/host/sdl/sdl_host.h"
#include "tests/sdl/host_fixture.h"

// Xlib last: its macros (None, Bool, Status...) would clash with the names above.
#include <X11/Xlib.h>

namespace sdltest {
namespace {

const Window GONE = 0x3FFFFF;  // no client has made this window

// A request that names a window the server no longer has (SDL can make one for a pop-up the program
// has just destroyed) is answered with BadWindow; the program goes on.
TEST_F(HostOnXvfb, AnErrorAboutAVanishedWindowDoesNotEndTheProgram) {
    Display* display = XOpenDisplay(server_->display().c_str());
    ASSERT_NE(display, nullptr);
    XMapWindow(display, GONE);
    XSync(display, False);
    XCloseDisplay(display);
    host::SurfaceId still = showSurface(40, 30, Pattern(20, 20, 3), "Morvaine still");
    EXPECT_NE(still, 0);
}

// SDL also talks to the server on a connection whose answers it reads only as it closes it, after
// putting back the handler it found when it started: an error waiting there about a window that
// went meanwhile (a wake-up sent to a window the program has just destroyed) must not end the
// program as it stops. The host runs in a child of its own, since it must stop there; the server
// is started here, so that it holds none of the child's files open.
TEST(HostStopping, AnErrorReadAsTheHostStopsDoesNotEndTheProgram) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh)";
    std::string error;
    std::unique_ptr<XServer> server = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error);
    ASSERT_TRUE(server) << error;
    setenv("DISPLAY", server->display().c_str(), 1);
    EXPECT_EXIT(
        {
            if (!host::sdl::Start()) std::_Exit(2);
            Display* display = XOpenDisplay(nullptr);
            if (display == nullptr) std::_Exit(3);
            XMapWindow(display, GONE);
            XFlush(display);  // sent, its answer not yet read
            host::sdl::Stop();
            XCloseDisplay(display);  // reads the answer, with the handler SDL left in place
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Any other error still ends the program as Xlib's own handler ends it, also after the host has
// stopped and started again (and found its handler already in place).
TEST(HostStopping, AnotherErrorEndsTheProgramAfterASecondStart) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh)";
    std::string error;
    std::unique_ptr<XServer> server = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error);
    ASSERT_TRUE(server) << error;
    setenv("DISPLAY", server->display().c_str(), 1);
    EXPECT_EXIT(
        {
            if (!host::sdl::Start()) std::_Exit(2);
            host::sdl::Stop();
            if (!host::sdl::Start()) std::_Exit(2);
            Display* display = XOpenDisplay(nullptr);
            if (display == nullptr) std::_Exit(3);
            XSetCloseDownMode(display, 99);  // no such mode: BadValue
            XSync(display, False);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "BadValue");
}

}  // namespace
}  // namespace sdltest
