// game_session.cpp: starting the real program with its own folders and clock, and watching it.
#include "tests/sdl/game_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

// Spawns the program with a chosen environment, folder and log, then follows it purely from
// outside. Window queries parse xdotool's text output, pixels come through the probe's X
// connection, and the process state is read from /proc. The waits poll against a deadline, and
// `settle` combines process state, processor ticks and pixels to tell when input has been taken.
// The session owns the child process: `waitForExit` may collect it, otherwise the destructor kills
// it and collects it.
extern char** environ;

namespace sdltest {

namespace {

constexpr int POLL_MS = 40;
// Input is taken once the program has slept this long without using the processor and without
// changing the window.
constexpr int QUIET_MS = 80;
constexpr int SETTLE_TIMEOUT_MS = 10000;

// The environment of the test with `overrides` ("NAME=value") in place of the same names.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> out;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        bool replaced = false;
        // The comparison runs through the '=', so a name only replaces exactly itself: "DISPLAY="
        // drops "DISPLAY=:1" but leaves "DISPLAY_X=1". An override with nothing after the '='
        // still goes in, as a variable set to empty.
        for (const std::string& o : overrides)
            replaced = replaced || entry.compare(0, o.find('=') + 1, o, 0, o.find('=') + 1) == 0;
        if (!replaced) out.push_back(entry);
    }
    out.insert(out.end(), overrides.begin(), overrides.end());
    return out;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string ShellOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::string();
    std::string out;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    if (pclose(pipe) != 0) return std::string();
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::unique_ptr<GameSession> GameSession::Start(const GameStart& start, std::string* error) {
    std::vector<std::string> overrides = {
        "XDG_CONFIG_HOME=" + start.configHome,
        "MORVAINE_SCALE=1",
        "MORVAINE_CLOCK=" + std::to_string(start.clockSeconds),
    };
    for (const std::string& setting : start.environment) {
        std::string name = setting.substr(0, setting.find('=') + 1);
        std::erase_if(overrides,
                      [&](const std::string& o) { return o.compare(0, name.size(), name) == 0; });
        overrides.push_back(setting);
    }
    std::vector<std::string> env = EnvironmentWith(overrides);
    std::vector<std::string> argv = {start.program};
    argv.insert(argv.end(), start.arguments.begin(), start.arguments.end());
    std::string log = start.folder + "/morvaine.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, start.folder.c_str());
    std::vector<char*> args = Pointers(argv), variables = Pointers(env);
    pid_t pid = 0;
    int rc =
        posix_spawn(&pid, start.program.c_str(), &actions, nullptr, args.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        *error = "cannot start " + start.program;
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession(pid));
    session->probe_ = std::make_unique<XProbe>();
    if (!session->probe_->connected()) {
        *error = "no X connection for the probe";
        return nullptr;
    }
    return session;
}

GameSession::~GameSession() {
    probe_.reset();
    // Once `waitForExit` has collected the child, its process id may belong to another process, so
    // it must not be signalled. Otherwise the `waitpid` after the kill keeps a zombie from staying
    // behind.
    if (ended_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::vector<unsigned long> GameSession::windows() {
    std::istringstream ids(
        ShellOutput("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " 2>/dev/null"));
    std::vector<unsigned long> out;
    for (unsigned long id; ids >> id;)
        out.push_back(id);
    return out;
}

unsigned long GameSession::newWindow(const std::vector<unsigned long>& known, int timeoutMs) {
    for (long long end = NowMs() + timeoutMs; NowMs() < end; SleepMs(POLL_MS))
        for (unsigned long w : windows()) {
            bool seen = false;
            for (unsigned long k : known)
                seen = seen || k == w;
            if (!seen) return w;
        }
    return 0;
}

unsigned long GameSession::windowNamed(const std::string& title, int timeoutMs) {
    for (long long end = NowMs() + timeoutMs; NowMs() < end; SleepMs(POLL_MS))
        for (unsigned long w : windows())
            if (nameOf(w) == title) return w;
    return 0;
}

bool GameSession::windowGone(unsigned long window, int timeoutMs) {
    for (long long end = NowMs() + timeoutMs; NowMs() < end; SleepMs(POLL_MS)) {
        bool shown = false;
        for (unsigned long w : windows())
            shown = shown || w == window;
        if (!shown) return true;
    }
    return false;
}

std::string GameSession::nameOf(unsigned long window) {
    return ShellOutput("xdotool getwindowname " + std::to_string(window) + " 2>/dev/null");
}

bool GameSession::geometry(unsigned long window, XProbe::Geometry* out) {
    // "Window N / Position: X,Y (screen: 0) / Geometry: WxH"
    std::string text =
        ShellOutput("xdotool getwindowgeometry " + std::to_string(window) + " 2>/dev/null");
    size_t at = text.find("Position: "), size = text.find("Geometry: ");
    if (at == std::string::npos || size == std::string::npos) return false;
    // "Position: 10,20 (screen: 0)" gives x 10 and y 20. `out` may be partly filled when this
    // returns false, so use it only after true.
    return std::sscanf(text.c_str() + at, "Position: %d,%d", &out->x, &out->y) == 2 &&
           std::sscanf(text.c_str() + size, "Geometry: %dx%d", &out->width, &out->height) == 2;
}

gdi::Surface GameSession::pixels(unsigned long window) {
    return probe_->pixels(window);
}

bool GameSession::xdotool(const std::string& arguments) {
    return RunShell("xdotool " + arguments);
}

bool GameSession::sample(char* state, long long* ticks) const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold spaces or ')', so the fields are
    // counted from the last ')'. In "42 (a) b) S 1" the text after it starts at "S".
    size_t close = all.rfind(')');
    if (close == std::string::npos) return false;
    // After the command name: the state, then utime and stime as the 12th and 13th fields.
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 1) *state = field[0];
        if (i == 12) utime = std::stoll(field);
        if (i == 13) stime = std::stoll(field);
    }
    *ticks = utime + stime;
    return true;
}

// A process that has ended but not been waited for keeps its /proc entry with state 'Z', so being
// able to read the entry is not enough.
bool GameSession::running() const {
    char state = 0;
    long long ticks = 0;
    return sample(&state, &ticks) && state != 'Z';
}

long long GameSession::processorTicks() const {
    char state = 0;
    long long ticks = 0;
    return sample(&state, &ticks) ? ticks : -1;
}

// Compares samples taken QUIET_MS apart; ticks reveal work done between two sleeping samples,
// pixels a change in the window. If the ticks read 57, 58, 58, the first pair fails, 58 becomes
// the new baseline, and the second pair succeeds if both states are 'S' and the pixels match. It
// also returns false as soon as the process has ended.
bool GameSession::settle(unsigned long window) {
    char state = 0;
    long long ticks = 0;
    if (!sample(&state, &ticks)) return false;
    gdi::Surface shown = pixels(window);
    for (long long end = NowMs() + SETTLE_TIMEOUT_MS; NowMs() < end;) {
        SleepMs(QUIET_MS);
        char nowState = 0;
        long long nowTicks = 0;
        if (!sample(&nowState, &nowTicks) || nowState == 'Z') return false;
        gdi::Surface now = pixels(window);
        bool quiet = nowState == 'S' && state == 'S' && nowTicks == ticks;
        // The sizes are compared as well because a 2x3 and a 3x2 surface could hold equal pixel
        // lists.
        if (quiet && now.width == shown.width && now.height == shown.height &&
            now.pixels == shown.pixels)
            return true;
        state = nowState;
        ticks = nowTicks;
        shown = std::move(now);
    }
    return false;
}

int GameSession::waitForExit(int timeoutMs) {
    for (long long end = NowMs() + timeoutMs; NowMs() < end; SleepMs(POLL_MS)) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            // An ending by signal is reported the way shells do: SIGKILL, number 9, gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    return -1;
}

}  // namespace sdltest
