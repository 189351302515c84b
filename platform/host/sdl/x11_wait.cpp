// x11_wait.cpp: a poll on the X connection, once what Xlib has already read is known to be none.
#include "platform/host/sdl/x11_wait.h"

#include <poll.h>

#include <cerrno>

#include "platform/host/sdl/x11_window.h"

namespace host::sdl {

X11Wait WaitForX11Input(SDL_Window* window, int timeoutMs) {
    X11Window x;
    if (window == nullptr || !X11WindowOf(window, &x)) return X11Wait::Unavailable;
    // Events read by the host's own requests (a wait for the server) are already off the socket.
    if (XEventsQueued(x.display, QueuedAfterReading) > 0) return X11Wait::Ready;
    pollfd connection{ConnectionNumber(x.display), POLLIN, 0};
    int ready = poll(&connection, 1, timeoutMs < 0 ? -1 : timeoutMs);
    if (ready > 0 || (ready < 0 && errno == EINTR)) return X11Wait::Ready;
    return ready == 0 ? X11Wait::TimedOut : X11Wait::Unavailable;
}

}  // namespace host::sdl
