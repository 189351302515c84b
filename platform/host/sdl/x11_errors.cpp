// x11_errors.cpp: an X error about a window that is already gone does not end the program; a lost
// connection to the X server ends it at once.
#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include "platform/host/sdl/sdl_host.h"

namespace host::sdl {

namespace {

XErrorHandler previousHandler = nullptr;

// Under load SDL can still name a pop-up window that the program has just destroyed (a wake-up
// sent on its second connection may reach the server after the window's end); the X server
// answers BadWindow, which the default handler turns into the end of the program. Nothing is lost
// by ignoring it: the window is gone anyway. Such an answer may also be read only when SDL closes
// its connections, after it has put back the handler it found: so this one is in place before SDL
// starts, for SDL to put back, and again over SDL's own while the program runs.
int IgnoreVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

// The X server has gone (it ended or crashed): nothing of the connection can be used again. Xlib
// would end the program with exit(), whose clean-up reaches SDL's windows on the dead connection
// and loops there for ever; the program ends at once instead, touching nothing of it. The settings
// file is never half written: it is replaced whole, and its writer makes no X request.
int EndOnLostConnection(Display*) {
    static const char message[] = "morvaine: the connection to the X server was lost\n";
    ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;  // nothing more can be done about a lost message
    _exit(LOST_DISPLAY_STATUS);
}

}  // namespace

void EndWhenTheXServerGoes() {
    XSetIOErrorHandler(EndOnLostConnection);
}

void TolerateVanishedWindows(XServerStage stage) {
    XErrorHandler found = XSetErrorHandler(IgnoreVanishedWindows);
    // Any other error goes where it went before SDL started: SDL's handler would hand it back here.
    // A second start finds this one already there, put back by SDL as it stopped.
    if (stage == XServerStage::BeforeSdl && found != IgnoreVanishedWindows) previousHandler = found;
}

}  // namespace host::sdl
