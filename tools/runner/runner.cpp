// runner.cpp: runs the program on the headless host and carries out the script's commands each
// time the program waits for input.
#include "tools/runner/runner.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "tools/drive/quoted.h"
#include "tools/drive/hand.h"
#include "tools/drive/targets.h"
#include "tools/runner/dump.h"

namespace runner {

namespace {

constexpr uint32_t EVENT_MS = 100;  // every input event moves the clock on by this much
constexpr int DEFAULT_DRAG_STEPS = 8;
constexpr int CLOSE_ATTEMPTS = 10;  // closes at the end of the script before giving up

struct State {
    std::istream* script = nullptr;
    std::string scriptName;
    int lineNumber = 0;
    bool scriptDone = false;
    int currentLine = 0;
    bool programEnded = false;
    int exitCode = 0;
    int closeAttempts = 0;
};

State state;
// The input queue: apart from the state, since its steps hold on to it and it is never copied.
drive::Hand hand;

[[noreturn]] void ScriptError(int line, const std::string& message) {
    std::fprintf(stderr, "morvaine-headless: %s:%d: %s\n", state.scriptName.c_str(), line,
                 message.c_str());
    std::fflush(stderr);
    std::_Exit(SCRIPT_ERROR);
}

// A script's client point, found on the screen when its line is read.
drive::Where AtClientNow(POINT client) {
    return drive::AtScreen(drive::ClientToScreen(client.x, client.y));
}
POINT ClientPoint(const Command& c, size_t first) {
    return POINT{c.numbers[first], c.numbers[first + 1]};
}

// Turning one command into its steps; shot, dump and wait are carried out at once.
using Planner = void (*)(const Command&);

void PlanPress(const Command& c) {
    drive::Where at = AtClientNow(ClientPoint(c, 0));
    hand.AddPointer(host::EventKind::MouseMove, at, "");
    hand.AddPointer(host::EventKind::ButtonDown, at, "");
}

void PlanRelease(const Command& c) {
    drive::Where at = AtClientNow(ClientPoint(c, 0));
    hand.AddPointer(host::EventKind::MouseMove, at, "");
    hand.AddPointer(host::EventKind::ButtonUp, at, "");
}

void PlanMove(const Command& c) {
    hand.AddPointer(host::EventKind::MouseMove, AtClientNow(ClientPoint(c, 0)), "",
                    drive::SameSpot::Move);
}

void PlanClicks(const Command& c) {
    drive::Where at = AtClientNow(ClientPoint(c, 0));
    hand.AddPointer(host::EventKind::MouseMove, at, "");
    int clicks = c.kind == CommandKind::Click ? 1 : 2;
    for (int i = 0; i < clicks; ++i) {
        hand.AddPointer(host::EventKind::ButtonDown, at, "");
        hand.AddPointer(host::EventKind::ButtonUp, at, "");
    }
}

void PlanDrag(const Command& c) {
    int steps = c.numbers.size() > 4 ? c.numbers[4] : DEFAULT_DRAG_STEPS;
    hand.AddDrag(ClientPoint(c, 0), ClientPoint(c, 2), steps, drive::SameSpot::Move, "", "",
                 AtClientNow);
}

void PlanReleaseOutside(const Command&) {
    hand.AddReleaseOutside();
}

void PlanMenu(const Command& c) {
    hand.AddMenuByMouse(c.menuPath[0], c.menuPath[1], drive::LeftOpen::Escape);
}

void PlanKey(const Command& c) {
    hand.AddKey(c.vk, c.modifiers);
}

void PlanHold(const Command& c) {
    hand.AddHeldKey(c.vk, c.modifiers, static_cast<uint32_t>(c.numbers[0]), EVENT_MS);
}

void PlanType(const Command& c) {
    hand.AddText(c.text);
}

void PlanButton(const Command& c) {
    int id = c.numbers[0];
    hand.AddClick([id](POINT* p, std::string* error) { return drive::ControlCentre(id, p, error); },
                  "");
}

void PlanScrollClick(const Command& c) {
    inspect::ScrollPart part = c.kind == CommandKind::ScrollUp     ? inspect::ScrollPart::UpArrow
                               : c.kind == CommandKind::ScrollDown ? inspect::ScrollPart::DownArrow
                               : c.kind == CommandKind::ScrollPageUp
                                   ? inspect::ScrollPart::PageUp
                                   : inspect::ScrollPart::PageDown;
    hand.AddClick(
        [part](POINT* p, std::string* error) { return drive::ScrollPoint(part, p, error); }, "");
}

void PlanThumb(const Command& c) {
    hand.AddThumbDrag(c.numbers[0]);
}

void PlanResize(const Command& c) {
    hand.AddResize(c.numbers[0], c.numbers[1]);
}

void PlanMinimize(const Command&) {
    hand.AddWindowEvent(host::EventKind::Minimized, drive::Surface::Main);
}
void PlanRestore(const Command&) {
    hand.AddWindowEvent(host::EventKind::Restored, drive::Surface::Main);
}
void PlanClose(const Command&) {
    hand.AddWindowEvent(host::EventKind::Close, drive::Surface::Top);
}

void PlanWait(const Command& c) {
    host::headless::AdvanceMs(static_cast<uint32_t>(c.numbers[0]));
}

void PlanShot(const Command& c) {
    std::string error;
    if (!ShootMainClient(c.text, &error))
        ScriptError(c.line, "shot " + drive::Quoted(c.text) + ": " + error);
}

void PlanDump(const Command& c) {
    std::string error;
    if (!WriteDumpFile(c.text, state.programEnded, state.exitCode, &error))
        ScriptError(c.line, "dump " + drive::Quoted(c.text) + ": " + error);
}

// What each command does, and whether it needs the program still running: after the end, input
// reaches nobody, and a command that needs a window is a script error.
enum class AfterEnd { Runs, Ignored, Error };
struct CommandPlan {
    CommandKind kind;
    Planner plan;
    AfterEnd afterEnd;
};
const CommandPlan PLANS[] = {
    {CommandKind::Press, PlanPress, AfterEnd::Ignored},
    {CommandKind::Release, PlanRelease, AfterEnd::Ignored},
    {CommandKind::Move, PlanMove, AfterEnd::Ignored},
    {CommandKind::Click, PlanClicks, AfterEnd::Ignored},
    {CommandKind::DoubleClick, PlanClicks, AfterEnd::Ignored},
    {CommandKind::Drag, PlanDrag, AfterEnd::Ignored},
    {CommandKind::ReleaseOutside, PlanReleaseOutside, AfterEnd::Ignored},
    {CommandKind::Menu, PlanMenu, AfterEnd::Error},
    {CommandKind::Key, PlanKey, AfterEnd::Ignored},
    {CommandKind::Hold, PlanHold, AfterEnd::Ignored},
    {CommandKind::Type, PlanType, AfterEnd::Ignored},
    {CommandKind::Button, PlanButton, AfterEnd::Error},
    {CommandKind::ScrollUp, PlanScrollClick, AfterEnd::Error},
    {CommandKind::ScrollDown, PlanScrollClick, AfterEnd::Error},
    {CommandKind::ScrollPageUp, PlanScrollClick, AfterEnd::Error},
    {CommandKind::ScrollPageDown, PlanScrollClick, AfterEnd::Error},
    {CommandKind::ScrollThumb, PlanThumb, AfterEnd::Error},
    {CommandKind::Resize, PlanResize, AfterEnd::Error},
    {CommandKind::Minimize, PlanMinimize, AfterEnd::Error},
    {CommandKind::Restore, PlanRestore, AfterEnd::Error},
    {CommandKind::Close, PlanClose, AfterEnd::Error},
    {CommandKind::Wait, PlanWait, AfterEnd::Runs},
    {CommandKind::Shot, PlanShot, AfterEnd::Runs},
    {CommandKind::Dump, PlanDump, AfterEnd::Runs},
};

const CommandPlan& PlanOf(CommandKind kind) {
    for (const CommandPlan& p : PLANS)
        if (p.kind == kind) return p;
    std::abort();  // every kind has its line above
}

bool ReadCommand(Command* command) {
    std::string line;
    while (!state.scriptDone) {
        if (!std::getline(*state.script, line)) {
            if (state.script->bad()) ScriptError(state.lineNumber + 1, "the script cannot be read");
            state.scriptDone = true;
            return false;
        }
        ++state.lineNumber;
        bool isCommand = false;
        std::string error;
        if (!ParseLine(line, state.lineNumber, command, &isCommand, &error))
            ScriptError(state.lineNumber, error);
        if (isCommand) return true;
    }
    return false;
}

// Delivers the next step of the current command, reading commands as needed; false when the
// script has nothing more for the program.
bool DeliverNext() {
    for (;;) {
        drive::Delivery delivery;
        drive::Outcome outcome = hand.Next(&delivery);
        if (outcome == drive::Outcome::Failed) ScriptError(state.currentLine, delivery.error);
        if (outcome == drive::Outcome::Event) {
            host::headless::AdvanceMs(EVENT_MS + delivery.extraDelayMs);
            host::headless::QueueEvent(delivery.event);
            return true;
        }
        Command command;
        if (!ReadCommand(&command)) return false;
        state.currentLine = command.line;
        PlanOf(command.kind).plan(command);
    }
}

// The end of the script: the main window is closed as its close box would; a modal window on top
// of it is closed first, since a disabled window takes no input.
bool CloseAtEnd() {
    if (state.closeAttempts >= CLOSE_ATTEMPTS) return false;
    ++state.closeAttempts;
    host::Event event;
    event.kind = host::EventKind::Close;
    event.surface = drive::CloseBoxSurface();
    if (event.surface == 0) return false;
    host::headless::AdvanceMs(EVENT_MS);
    host::headless::QueueEvent(event);
    return true;
}

bool OnIdle() {
    if (DeliverNext()) return true;
    return CloseAtEnd();
}

// After the program has ended, the rest of the script still runs: dumps and shots show the end,
// input reaches nobody, and commands that need a window are script errors.
void RunRestAfterEnd() {
    Command command;
    while (ReadCommand(&command)) {
        state.currentLine = command.line;
        const CommandPlan& p = PlanOf(command.kind);
        if (p.afterEnd == AfterEnd::Error) ScriptError(command.line, "the program has ended");
        if (p.afterEnd == AfterEnd::Runs) p.plan(command);
    }
}

}  // namespace

int Run(const Options& options, std::istream& script) {
    state = State{};
    hand.Reset();
    state.script = &script;
    state.scriptName = options.script == "-" ? "<stdin>" : options.script;

    host::headless::Reset();
    host::headless::SetUsableScreen(options.screenWidth, options.screenHeight);
    host::headless::SetCalendarSeconds(
        options.clockGiven ? options.clockSeconds : static_cast<uint32_t>(std::time(nullptr)));
    if (!options.configDir.empty()) inspect::SetProfileDirectory(options.configDir.c_str());
    if (!options.dataDir.empty()) inspect::SetDataDirectory(options.dataDir.c_str());
    if (options.freeMemoryGiven) inspect::SetFreeSpaceAnswer(options.freeMemory);
    for (const std::string& name : options.missingBitmaps)
        inspect::FailBitmapLoad(name.c_str());
    host::headless::SetIdleHook(OnIdle);

    std::string commandLine = options.programArguments;
    state.exitCode = WinMain(1, 0, commandLine.data(), SW_SHOWNORMAL);
    state.programEnded = true;
    host::headless::SetIdleHook(nullptr);
    RunRestAfterEnd();
    return state.exitCode;
}

}  // namespace runner
