// x_errors_test.cpp: X errors about windows that are already gone, which the SDL host survives.
#include <gtest/gtest.h>

#include "tests/sdl/host_fixture.h"

// Xlib last: its macros (None, Bool, Status...) would clash with the names above.
#include <X11/Xlib.h>

namespace sdltest {
namespace {

// A request that names a window the server no longer has (SDL can make one for a pop-up the program
// has just destroyed) is answered with BadWindow; the program goes on.
TEST_F(HostOnXvfb, AnErrorAboutAVanishedWindowDoesNotEndTheProgram) {
    Display* display = XOpenDisplay(server_->display().c_str());
    ASSERT_NE(display, nullptr);
    const Window gone = 0x3FFFFF;  // no client has made this window
    XMapWindow(display, gone);
    XSync(display, False);
    XCloseDisplay(display);
    host::SurfaceId still = showSurface(40, 30, Pattern(20, 20, 3), "Morvaine still");
    EXPECT_NE(still, 0);
}

}  // namespace
}  // namespace sdltest
