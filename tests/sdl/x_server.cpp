// x_server.cpp: starting Xvfb on a free display and looking at its windows through Xlib.
#include "tests/sdl/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace sdltest {

namespace {

// Allowed for each byte of the answer, since every poll starts the time anew.
constexpr int START_TIMEOUT_MS = 10000;

// The display number Xvfb writes to `fd` once it listens, or an empty string.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    // A timeout gives 0 and a failure -1, and both end the loop.
    while (poll(&wait, 1, START_TIMEOUT_MS) == 1) {
        char c;
        // Reads 0 bytes once every write end is closed, which is how an Xvfb that exits early is
        // noticed without waiting out the timeout.
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return number;
        number += c;
    }
    // Digits without their newline are dropped, as the number may be cut short: "9" of "97".
    return std::string();
}

}  // namespace

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

std::unique_ptr<XServer> XServer::Start(int width, int height, std::string* error,
                                        bool sharedMemory, int depth) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        *error = "no pipe";
        return nullptr;
    }
    std::string fd = std::to_string(pipeFds[1]);
    std::string screen =
        std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
        std::vector<const char*> arguments{"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                           screen.c_str(), "-nolisten",  "tcp",      "-noreset"};
        if (!sharedMemory) arguments.insert(arguments.end(), {"-extension", "MIT-SHM"});
        arguments.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string number = pid > 0 ? ReadDisplayNumber(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    if (number.empty()) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        *error = "Xvfb did not start";
        return nullptr;
    }
    return std::unique_ptr<XServer>(new XServer(pid, ":" + number));
}

void XServer::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

XServer::~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

// Connects to the server named by DISPLAY, which must therefore be set before a probe is made.
XProbe::XProbe() : display_(XOpenDisplay(nullptr)) {}

XProbe::~XProbe() {
    if (display_) XCloseDisplay(display_);
}

// Gives an empty string if the window has no such property or it is of another type. The length
// 1024 counts 32-bit units, so up to 4096 bytes are read.
std::string XProbe::title(unsigned long window) {
    Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        text.assign(reinterpret_cast<char*>(data), count);
    }
    if (data) XFree(data);
    return text;
}

// Looks only at direct children of the root, mapped or not, and returns 0 if none matches. The
// server lists them from bottom to top, so of two equal titles the lower window is found.
unsigned long XProbe::findWindow(const std::string& wanted) {
    XSync(display_, False);
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i)
            if (title(children[i]) == wanted) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

bool XProbe::geometry(unsigned long window, Geometry* out) {
    // Errors from earlier requests arrive here, while the usual handler is still in place, and are
    // not swallowed by the one set below.
    XSync(display_, False);
    // A window that does not exist answers with an error, which must not end the test.
    auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes;
    bool exists = XGetWindowAttributes(display_, window, &attributes) != 0;
    Window child;
    // The attributes give a position relative to the parent, so the window's origin is translated
    // to root coordinates.
    if (exists)
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &out->x, &out->y,
                              &child);
    // Brings in any late error before the previous handler, which is shared by the whole process,
    // is put back.
    XSync(display_, False);
    XSetErrorHandler(previous);
    if (!exists) return false;
    out->width = attributes.width;
    out->height = attributes.height;
    out->viewable = attributes.map_state == IsViewable;
    return true;
}

bool XProbe::frame(unsigned long window, Frame* out) {
    Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool told = XGetWindowProperty(display_, window, extents, 0, 4, False, XA_CARDINAL, &type,
                                   &format, &count, &after, &data) == Success &&
                type == XA_CARDINAL && format == 32 && count == 4;
    if (told) {
        const long* sides = reinterpret_cast<const long*>(data);
        *out = Frame{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                     static_cast<int>(sides[2]), static_cast<int>(sides[3])};
    }
    if (data) XFree(data);
    return told;
}

unsigned long XProbe::transientFor(unsigned long window) {
    Window owner = 0;
    if (!XGetTransientForHint(display_, window, &owner)) return 0;
    return owner;
}

gdi::Surface XProbe::pixels(unsigned long window) {
    Geometry where;
    if (!geometry(window, &where) || !where.viewable) return gdi::Surface();
    // A window that reaches past the screen's edge has no pixels there: the error that answers
    // must not end the test.
    auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image =
        XGetImage(display_, window, 0, 0, where.width, where.height, AllPlanes, ZPixmap);
    XSync(display_, False);
    XSetErrorHandler(previous);
    if (image == nullptr) return gdi::Surface();
    gdi::Surface out(where.width, where.height);
    for (int y = 0; y < where.height; ++y)
        for (int x = 0; x < where.width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            // A 24-bit TrueColor screen: the masks place red, green and blue.
            uint32_t r = (p & image->red_mask) >> __builtin_ctzl(image->red_mask);
            uint32_t g = (p & image->green_mask) >> __builtin_ctzl(image->green_mask);
            uint32_t b = (p & image->blue_mask) >> __builtin_ctzl(image->blue_mask);
            out.at(x, y) = (r << 16) | (g << 8) | b;
        }
    XDestroyImage(image);
    return out;
}

bool XProbe::windowManagerRuns() {
    Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool runs = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False,
                                   XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                count == 1;
    if (data) XFree(data);
    return runs;
}

void XProbe::requestMaximise(unsigned long window, bool maximise) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = maximise ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    e.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] =
        static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1;  // asked for by an application
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display_);
}

// Binds the keysym to the highest keycode that has no keysyms at all, so existing keys keep their
// meaning; false if no keycode is free.
bool XProbe::addKeysym(unsigned long keysym) {
    int low, high, perCode;
    XDisplayKeycodes(display_, &low, &high);
    KeySym* map = XGetKeyboardMapping(display_, low, high - low + 1, &perCode);
    int freeCode = 0;
    for (int code = high; code >= low && freeCode == 0; --code) {
        bool empty = true;
        for (int k = 0; k < perCode; ++k)
            empty = empty && map[(code - low) * perCode + k] == NoSymbol;
        if (empty) freeCode = code;
    }
    XFree(map);
    if (freeCode == 0) return false;
    // The same keysym without and with Shift, so the Shift state does not change what the key
    // types.
    KeySym both[2] = {keysym, keysym};
    XChangeKeyboardMapping(display_, freeCode, 2, both, 1);
    // Makes sure the server has the new mapping before the caller has the key pressed.
    XSync(display_, False);
    return true;
}

bool RunShell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

}  // namespace sdltest
