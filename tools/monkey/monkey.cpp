// monkey.cpp: the run: a working folder of its own, the headless host fed one random event each
// time the program waits, the program started afresh whenever it ends, and the report.
#include "tools/monkey/monkey.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "tools/drive/targets.h"
#include "tools/monkey/event_log.h"
#include "tools/monkey/monitor.h"
#include "tools/monkey/planner.h"

namespace monkey {

namespace {

constexpr uint32_t CALENDAR_START = 700000000;  // the calendar clock at the start, plus the seed
constexpr DWORD FREE_MEMORY = 16u << 20;        // what the free-memory query answers
constexpr uint32_t CLOSE_MS = 100;
constexpr int CLOSE_ATTEMPTS = 10;  // closes at the end before the host is left to end it
constexpr int JUNK_FILE_BYTES = 300;

struct RunState {
    const Options* options = nullptr;
    Planner* planner = nullptr;
    int closeAttempts = 0;
};

RunState run;

void Give(const host::Event& event, const std::string& what, uint32_t delayMs) {
    uint64_t n = LogEvent(what);
    if (event.kind == host::EventKind::Resized) ++MutableTallies().resizes;
    if (event.kind == host::EventKind::Minimized) ++MutableTallies().minimises;
    host::headless::QueueEvent(event, delayMs);
    uint64_t every = run.options->reportEvery;
    if (every != 0 && n % every == 0) {
        std::string label = "after " + std::to_string(n) + " events";
        PrintTallies(stdout, label.c_str(), RunTallies());
    }
}

// Once the events are given: an open menu is left, a modal window closed, then the main window,
// as the close box would.
bool CloseAtEnd() {
    if (run.closeAttempts >= CLOSE_ATTEMPTS) return false;
    ++run.closeAttempts;
    host::Event event;
    if (inspect::MenuLoopActive()) {
        event.kind = host::EventKind::KeyDown;
        event.vk = VK_ESCAPE;
        event.surface = drive::TopSurface();
        Give(event, "key down Escape (at the end)", CLOSE_MS);
        return true;
    }
    event.kind = host::EventKind::Close;
    event.surface = drive::CloseBoxSurface();
    if (event.surface == 0) return false;
    Give(event, "close box (at the end)", CLOSE_MS);
    return true;
}

bool OnIdle() {
    CheckAtIdle();
    if (EventsGiven() >= run.options->events) return CloseAtEnd();
    host::Event event;
    std::string what;
    uint32_t delayMs = 0;
    run.planner->Next(&event, &what, &delayMs);
    Give(event, what, delayMs);
    return true;
}

// Files a player's folder may hold besides saved games, for the file name dialog to meet: one
// that is no saved game, an empty one, and a folder.
void LayOutWorkingFolder(uint32_t seed) {
    std::mt19937 random(seed);
    std::ofstream junk("junk.sav", std::ios::binary);
    for (int i = 0; i < JUNK_FILE_BYTES; ++i)
        junk.put(static_cast<char>(random() & 0xFF));
    std::ofstream empty("empty.sav", std::ios::binary);
    std::filesystem::create_directory("folder.sav");
}

std::string MakeWorkingFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/morvaine-monkey-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (!mkdtemp(buffer.data())) return "";
    return buffer.data();
}

}  // namespace

int Run(const Options& options) {
    auto started = std::chrono::steady_clock::now();
    std::string folder = MakeWorkingFolder();
    if (folder.empty() || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "morvaine-monkey: cannot make a working folder\n");
        return SETUP_ERROR;
    }
    LayOutWorkingFolder(options.seed);
    std::string configDir = options.configDir.empty() ? folder + "/config" : options.configDir;
    std::filesystem::create_directories(configDir);

    StartLog(options.seed, folder, options.trace);
    StartMonitor();
    Planner planner(options.seed, options.screenWidth, options.screenHeight);
    run = RunState{&options, &planner, 0};

    host::headless::Reset();
    host::headless::SetUsableScreen(options.screenWidth, options.screenHeight);
    host::headless::SetCalendarSeconds(CALENDAR_START + options.seed);
    inspect::SetProfileDirectory(configDir.c_str());
    inspect::SetFreeSpaceAnswer(FREE_MEMORY);
    host::headless::SetIdleHook(OnIdle);

    char commandLine[] = "";
    for (HINSTANCE previous = 0;; previous = 1) {
        ++MutableTallies().programStarts;
        // A later start is a second copy as far as the window class goes: the class that the first
        // copy registered is still there, and registering it again would fail.
        WinMain(1, previous, commandLine, SW_SHOWNORMAL);
        CheckAfterEnd();
        if (EventsGiven() >= options.events) break;
        planner.ProgramEnded();
    }
    host::headless::SetIdleHook(nullptr);

    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("morvaine-monkey: seed %u, %llu events, %.1f s, no failure\n", options.seed,
                static_cast<unsigned long long>(EventsGiven()), seconds);
    PrintTallies(stdout, "tallies", RunTallies());
    for (const std::string& box : OtherMessageBoxes())
        std::printf("other message box: %s\n", box.c_str());

    std::error_code ignored;
    if (chdir("/") == 0) std::filesystem::remove_all(folder, ignored);
    return 0;
}

}  // namespace monkey
