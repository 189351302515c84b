// x_server.h: a private X server (Xvfb) for tests of the SDL host, and reading what it shows.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/gdi/surface.h"

// Xlib's connection type, named without including Xlib here.
struct _XDisplay;

namespace sdltest {

// Whether `program` is an executable on the PATH.
bool OnPath(const char* program);

// An Xvfb server on a display number of its own, ended when this is destroyed.
class XServer {
  public:
    // Starts Xvfb with one screen of width x height at `depth` bits and waits until it takes
    // connections; nullptr, with the reason in `error`, when it cannot. Without `sharedMemory` it
    // offers no MIT-SHM, as a server on another machine.
    static std::unique_ptr<XServer> Start(int width, int height, std::string* error,
                                          bool sharedMemory = true, int depth = 24);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The display name, as DISPLAY takes it (":7").
    const std::string& display() const { return display_; }
    // Ends the server at once, as a crash would (SIGKILL).
    void Kill();

  private:
    XServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
    pid_t pid_;
    std::string display_;
};

// An Xlib connection to the display in DISPLAY that looks at the SDL host's windows from outside.
class XProbe {
  public:
    XProbe();
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    bool connected() const { return display_ != nullptr; }

    // The top-level window whose _NET_WM_NAME is `title` (UTF-8), 0 when there is none.
    unsigned long findWindow(const std::string& title);

    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;  // on the screen
        bool viewable = false;
    };
    // Where a window is and whether it is shown; false when the window does not exist.
    bool geometry(unsigned long window, Geometry* out);

    // How far the window manager's frame reaches out of `window` on each side (_NET_FRAME_EXTENTS);
    // false when the window manager has not told it.
    struct Frame {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    bool frame(unsigned long window, Frame* out);

    // The window's _NET_WM_NAME (UTF-8).
    std::string title(unsigned long window);

    // The window that `window` is kept above (WM_TRANSIENT_FOR), 0 for none.
    unsigned long transientFor(unsigned long window);

    // The window's pixels as the X server holds them, 0x00RRGGBB.
    gdi::Surface pixels(unsigned long window);

    // Whether a window manager runs on the display (it names itself on the root window).
    bool windowManagerRuns();
    // Asks the window manager to maximise `window`, as its maximise button does, or to restore it.
    void requestMaximise(unsigned long window, bool maximise);

    // Puts `keysym` on an unused key code of the keyboard map, so that xdotool can press it as an
    // ordinary key; false when no key code is free.
    bool addKeysym(unsigned long keysym);

  private:
    _XDisplay* display_;
};

// Runs a shell command with the test's environment; true when it exits with status 0.
bool RunShell(const std::string& command);

}  // namespace sdltest
