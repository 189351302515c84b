// game_session.h: the real program started on a private Xvfb display, seen and driven from
// outside as a person would: its windows by xdotool, their pixels through Xlib, real X input.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "tests/sdl/x_server.h"

namespace sdltest {

// How the program is started: its folder (the current directory, where saved games go), its
// settings folder, and the calendar second it starts at (MORVAINE_CLOCK).
struct GameStart {
    std::string program;
    std::string folder;
    std::string configHome;
    unsigned long clockSeconds = 0;
    std::vector<std::string> arguments;    // the program's command line after its name
    std::vector<std::string> environment;  // "NAME=value" settings over the test's own
};

// One run of the program on the display in DISPLAY, ended (killed if it still runs) when this is
// destroyed.
class GameSession {
  public:
    // Starts the program; nullptr, with the reason in `error`, when it cannot be started.
    static std::unique_ptr<GameSession> Start(const GameStart& start, std::string* error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The program's visible windows, as xdotool finds them by its process id.
    std::vector<unsigned long> windows();
    // Waits for a visible window of the program that is not in `known`; 0 after the timeout.
    unsigned long newWindow(const std::vector<unsigned long>& known, int timeoutMs);
    // Waits for the visible window named exactly `title`; 0 after the timeout.
    unsigned long windowNamed(const std::string& title, int timeoutMs);
    // Waits until `window` is no longer visible; false after the timeout.
    bool windowGone(unsigned long window, int timeoutMs);
    // The window's name, as xdotool getwindowname tells it.
    std::string nameOf(unsigned long window);
    // Where the window is and how large (xdotool getwindowgeometry); false when it is gone.
    bool geometry(unsigned long window, XProbe::Geometry* out);
    // The window's pixels as the X server holds them.
    gdi::Surface pixels(unsigned long window);
    // The session's own view of the display, for what xdotool cannot ask.
    XProbe& probe() { return *probe_; }

    // Runs xdotool with `arguments`; false when it fails.
    bool xdotool(const std::string& arguments);
    // Waits until the program has taken all the input given so far: it sleeps waiting for input,
    // has used no processor time for a while, and `window` shows the same pixels twice running.
    // False after the timeout.
    bool settle(unsigned long window);

    // Whether the program still runs (it has not ended, waited for or not).
    bool running() const;
    // Waits for the program to end; its exit code, or -1 when it still runs after the timeout.
    int waitForExit(int timeoutMs);
    // The processor time (user and system) the program has used, in clock ticks.
    long long processorTicks() const;
    pid_t pid() const { return pid_; }
    // Closes the session's own connection to the X server, before the server is made to go away;
    // windows and pixels can no longer be read.
    void closeDisplay() { probe_.reset(); }

  private:
    explicit GameSession(pid_t pid) : pid_(pid) {}
    // The state letter of /proc/PID/stat and the processor ticks, false when the process is gone.
    bool sample(char* state, long long* ticks) const;

    pid_t pid_;
    bool ended_ = false;
    std::unique_ptr<XProbe> probe_;
};

// The output of a shell command, its trailing newline removed; empty when it fails.
std::string ShellOutput(const std::string& command);

// Milliseconds on a monotonic clock.
long long NowMs();
void SleepMs(int ms);

}  // namespace sdltest
