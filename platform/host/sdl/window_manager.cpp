// window_manager.cpp: the X11 window properties that make a dialog a dialog to the window manager,
// the window's icon in several sizes, and the frame the window manager puts around a window.
#include "platform/host/sdl/window_manager.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <vector>

#include "platform/host/sdl/x11_window.h"

namespace host::sdl {

namespace {

// The icon is offered at these multiples of its own size (32 x 32: 32, 64 and 128 pixels).
constexpr int ICON_FACTORS[] = {1, 2, 4};

// The Motif window manager hints: which functions and decorations the window wants.
constexpr long MWM_HINTS_FUNCTIONS = 1L << 0;
constexpr long MWM_HINTS_DECORATIONS = 1L << 1;
constexpr long MWM_FUNC_MOVE = 1L << 2;
constexpr long MWM_FUNC_CLOSE = 1L << 5;
constexpr long MWM_DECOR_BORDER = 1L << 1;
constexpr long MWM_DECOR_TITLE = 1L << 3;
constexpr long MWM_DECOR_MENU = 1L << 4;
constexpr int MWM_HINTS_ELEMENTS = 5;

// How long a window manager that offers to tell a window's frame before the window is shown is
// given to answer; one that never answers is not asked again.
constexpr int FRAME_EXTENTS_WAIT_MS = 2000;
bool frameRequestsUnanswered = false;

void SetLongs(const X11Window& x, const char* property, Atom type, const long* values, int count) {
    Atom name = XInternAtom(x.display, property, False);
    XChangeProperty(x.display, x.window, name, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

// The values of the 32-bit property `name` of `window`, `count` of them; empty when it is unset or
// shorter.
std::vector<long> ReadLongs(Display* display, Window window, Atom name, Atom type, long count) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, name, 0, count, False, type, &actualType, &format,
                           &items, &after, &data) == Success &&
        actualType == type && format == 32 && items == static_cast<unsigned long>(count))
        values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data != nullptr) XFree(data);
    return values;
}

// Whether the running window manager says it answers _NET_REQUEST_FRAME_EXTENTS.
bool OffersFrameExtentsRequest(Display* display, Atom request) {
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool offered = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &items, &after, &data) == Success &&
        type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < items && !offered; ++i)
            offered = atoms[i] == request;
    }
    if (data != nullptr) XFree(data);
    return offered;
}

void AskForFrameExtents(Display* display, Window window, Atom request) {
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = window;
    ask.xclient.message_type = request;
    ask.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    XFlush(display);
}

}  // namespace

FrameExtents LearnFrameExtents(SDL_Window* window) {
    X11Window x;
    if (!X11WindowOf(window, &x)) return FrameExtents{};
    Atom extents = XInternAtom(x.display, "_NET_FRAME_EXTENTS", False);
    std::vector<long> frame = ReadLongs(x.display, x.window, extents, XA_CARDINAL, 4);
    Atom request = XInternAtom(x.display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (frame.empty() && !frameRequestsUnanswered &&
        OffersFrameExtentsRequest(x.display, request)) {
        AskForFrameExtents(x.display, x.window, request);
        // Each read is a round trip: the window manager's answer, if it came after the last read,
        // is still to come over the connection and ends the poll.
        Uint32 start = SDL_GetTicks();
        for (;;) {
            frame = ReadLongs(x.display, x.window, extents, XA_CARDINAL, 4);
            int left = FRAME_EXTENTS_WAIT_MS - static_cast<int>(SDL_GetTicks() - start);
            if (!frame.empty() || left <= 0) break;
            pollfd connection{ConnectionNumber(x.display), POLLIN, 0};
            poll(&connection, 1, left);
        }
        frameRequestsUnanswered = frame.empty();
    }
    if (frame.empty()) return FrameExtents{};
    // SDL reads the frame from the property's change, which the last read has put in the queue.
    SDL_PumpEvents();
    return FrameExtents{static_cast<int>(frame[0]), static_cast<int>(frame[1]),
                        static_cast<int>(frame[2]), static_cast<int>(frame[3])};
}

void MarkWindowKind(SDL_Window* window, SurfaceKind kind) {
    X11Window x;
    if (kind == SurfaceKind::Window || !X11WindowOf(window, &x)) return;
    const char* typeName = kind == SurfaceKind::Dialog ? "_NET_WM_WINDOW_TYPE_DIALOG"
                                                       : "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    long type = static_cast<long>(XInternAtom(x.display, typeName, False));
    SetLongs(x, "_NET_WM_WINDOW_TYPE", XA_ATOM, &type, 1);
    if (kind == SurfaceKind::Dialog) {
        const long motif[MWM_HINTS_ELEMENTS] = {
            MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, MWM_FUNC_MOVE | MWM_FUNC_CLOSE,
            MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU, 0, 0};
        Atom motifType = XInternAtom(x.display, "_MOTIF_WM_HINTS", False);
        SetLongs(x, "_MOTIF_WM_HINTS", motifType, motif, MWM_HINTS_ELEMENTS);
    }
    XFlush(x.display);
}

void SetWindowPicture(SDL_Window* window, const gdi::Surface& picture) {
    if (picture.width <= 0 || picture.height <= 0) return;
    X11Window x;
    if (!X11WindowOf(window, &x)) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(&picture.at(0, 0)), picture.width, picture.height, 32,
            picture.width * 4, SDL_PIXELFORMAT_RGB888);
        if (icon == nullptr) return;
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
        return;
    }
    // _NET_WM_ICON: for each size its width, its height, then its pixels as opaque ARGB.
    std::vector<long> data;
    for (int factor : ICON_FACTORS) {
        int w = picture.width * factor, h = picture.height * factor;
        data.push_back(w);
        data.push_back(h);
        for (int y = 0; y < h; ++y)
            for (int px = 0; px < w; ++px)
                data.push_back(
                    static_cast<long>(0xFF000000u | picture.at(px / factor, y / factor)));
    }
    SetLongs(x, "_NET_WM_ICON", XA_CARDINAL, data.data(), static_cast<int>(data.size()));
    XFlush(x.display);
}

}  // namespace host::sdl
