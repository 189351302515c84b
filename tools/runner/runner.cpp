// runner.cpp: runs the program on the headless host and carries out the script's commands each
// time the program waits for input.
#include "tools/runner/runner.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>

#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "tools/runner/dump.h"
#include "tools/runner/targets.h"

namespace runner {

namespace {

constexpr uint32_t EVENT_MS = 100;       // every input event moves the clock on by this much
constexpr int DEFAULT_DRAG_STEPS = 8;
constexpr int CLOSE_ATTEMPTS = 10;       // closes at the end of the script before giving up

// One step of a command: computed when it is delivered, since windows may have moved or opened
// since the command began (a menu's pop-up opens only after its title was clicked).
enum class StepResult { Event, Nothing, Error };
using Step = std::function<StepResult(host::Event*, std::string*)>;

struct State {
    std::istream* script = nullptr;
    std::string scriptName;
    int lineNumber = 0;
    bool scriptDone = false;
    int currentLine = 0;
    std::deque<Step> steps;
    bool buttonDown = false;
    POINT pointer{0, 0};  // screen coordinates
    bool programEnded = false;
    int exitCode = 0;
    int closeAttempts = 0;
};

State state;

[[noreturn]] void ScriptError(int line, const std::string& message) {
    std::fprintf(stderr, "morvaine-headless: %s:%d: %s\n", state.scriptName.c_str(), line, message.c_str());
    std::fflush(stderr);
    std::_Exit(SCRIPT_ERROR);
}

// A pointer event at a screen point, for the window that is on top there.
host::Event PointerEvent(host::EventKind kind, POINT screen) {
    host::Event event;
    event.kind = kind;
    Target target = WindowAtScreenPoint(screen);
    event.surface = target.surface;
    event.x = target.x;
    event.y = target.y;
    event.buttons = state.buttonDown ? MK_LBUTTON : 0;
    return event;
}

Step MoveTo(POINT screen) {
    return [screen](host::Event* e, std::string*) {
        state.pointer = screen;
        *e = PointerEvent(host::EventKind::MouseMove, screen);
        return StepResult::Event;
    };
}

// Moves there first when the pointer is elsewhere, as a hand on the mouse would.
void AddMoveIfNeeded(POINT screen, POINT* lastPointer) {
    if (lastPointer->x != screen.x || lastPointer->y != screen.y) state.steps.push_back(MoveTo(screen));
    *lastPointer = screen;
}

Step ButtonDownAt(POINT screen) {
    return [screen](host::Event* e, std::string*) {
        state.pointer = screen;
        state.buttonDown = true;
        *e = PointerEvent(host::EventKind::ButtonDown, screen);
        return StepResult::Event;
    };
}

Step ButtonUpAt(POINT screen) {
    return [screen](host::Event* e, std::string*) {
        state.pointer = screen;
        state.buttonDown = false;
        *e = PointerEvent(host::EventKind::ButtonUp, screen);
        return StepResult::Event;
    };
}

Step KeyStep(host::EventKind kind, int vk, unsigned modifiers) {
    return [kind, vk, modifiers](host::Event* e, std::string*) {
        e->kind = kind;
        e->surface = TopSurface();
        e->vk = vk;
        e->modifiers = modifiers;
        e->buttons = state.buttonDown ? MK_LBUTTON : 0;
        return StepResult::Event;
    };
}

void AddKey(int vk, unsigned modifiers) {
    state.steps.push_back(KeyStep(host::EventKind::KeyDown, vk, modifiers));
    state.steps.push_back(KeyStep(host::EventKind::KeyUp, vk, modifiers));
}

Step SurfaceStep(host::EventKind kind, bool mainWindow, int width = 0, int height = 0) {
    return [kind, mainWindow, width, height](host::Event* e, std::string* error) {
        e->kind = kind;
        e->surface = mainWindow ? MainSurface() : TopSurface();
        if (e->surface == 0) {
            *error = mainWindow ? "there is no main window" : "there is no window to close";
            return StepResult::Error;
        }
        e->width = width;
        e->height = height;
        return StepResult::Event;
    };
}

// A pointer action at a point found when it is delivered.
Step PointerAt(host::EventKind kind, std::function<bool(POINT*, std::string*)> where) {
    return [kind, where](host::Event* e, std::string* error) {
        POINT p;
        if (!where(&p, error)) return StepResult::Error;
        if (kind == host::EventKind::MouseMove && p.x == state.pointer.x && p.y == state.pointer.y)
            return StepResult::Nothing;
        state.pointer = p;
        if (kind == host::EventKind::ButtonDown) state.buttonDown = true;
        if (kind == host::EventKind::ButtonUp) state.buttonDown = false;
        *e = PointerEvent(kind, p);
        return StepResult::Event;
    };
}

// A click at a point found when the click is delivered.
void AddClickAt(const std::function<bool(POINT*, std::string*)>& where) {
    state.steps.push_back(PointerAt(host::EventKind::MouseMove, where));
    state.steps.push_back(PointerAt(host::EventKind::ButtonDown, where));
    state.steps.push_back(PointerAt(host::EventKind::ButtonUp, where));
}

// Chooses a menu item with the mouse: a click on the bar title opens its pop-up, a click on the
// item chooses it. A greyed item does nothing and leaves the menu open; the menu is then left
// with Escape, so the program is as it was before the command.
void PlanMenu(const std::vector<std::string>& path) {
    std::string title = path[0];
    std::string item = path[1];
    AddClickAt([title](POINT* p, std::string* error) { return MenuBarItemPoint(title, p, error); });
    AddClickAt([item](POINT* p, std::string* error) { return MenuPopupItemPoint(item, p, error); });
    state.steps.push_back([](host::Event*, std::string*) {
        if (MenuOpen())
            for (int i = 0; i < 2; ++i) {
                state.steps.push_front(KeyStep(host::EventKind::KeyUp, VK_ESCAPE, 0));
                state.steps.push_front(KeyStep(host::EventKind::KeyDown, VK_ESCAPE, 0));
            }
        return StepResult::Nothing;
    });
}

// Drags the scroll bar's thumb to the place of `position` and lets it go there.
void PlanThumbDrag(int position) {
    auto thumb = [](POINT* p, std::string* error) { return ScrollPoint(ScrollPart::Thumb, p, error); };
    auto target = [position](POINT* p, std::string* error) { return ThumbPointFor(position, p, error); };
    state.steps.push_back(PointerAt(host::EventKind::MouseMove, thumb));
    state.steps.push_back(PointerAt(host::EventKind::ButtonDown, thumb));
    state.steps.push_back(PointerAt(host::EventKind::MouseMove, target));
    state.steps.push_back(PointerAt(host::EventKind::ButtonUp, target));
}

void WriteShot(const Command& c) {
    std::string error;
    if (!ShootMainClient(c.text, &error)) ScriptError(c.line, "shot " + c.text + ": " + error);
}

void WriteDump(const Command& c) {
    std::string error;
    if (!WriteDumpFile(c.text, state.programEnded, state.exitCode, &error))
        ScriptError(c.line, "dump " + c.text + ": " + error);
}

// Turns one command into its steps; shot, dump and wait are carried out at once.
void Plan(const Command& c) {
    POINT last = state.pointer;
    auto screenOf = [](int x, int y) { return ClientToScreen(x, y); };
    const std::vector<int>& n = c.numbers;
    switch (c.kind) {
    case CommandKind::Press:
        AddMoveIfNeeded(screenOf(n[0], n[1]), &last);
        state.steps.push_back(ButtonDownAt(screenOf(n[0], n[1])));
        break;
    case CommandKind::Release:
        AddMoveIfNeeded(screenOf(n[0], n[1]), &last);
        state.steps.push_back(ButtonUpAt(screenOf(n[0], n[1])));
        break;
    case CommandKind::Move:
        state.steps.push_back(MoveTo(screenOf(n[0], n[1])));
        break;
    case CommandKind::Click:
    case CommandKind::DoubleClick: {
        POINT p = screenOf(n[0], n[1]);
        AddMoveIfNeeded(p, &last);
        int clicks = c.kind == CommandKind::Click ? 1 : 2;
        for (int i = 0; i < clicks; ++i) {
            state.steps.push_back(ButtonDownAt(p));
            state.steps.push_back(ButtonUpAt(p));
        }
        break;
    }
    case CommandKind::Drag: {
        POINT from = screenOf(n[0], n[1]);
        int steps = n.size() > 4 ? n[4] : DEFAULT_DRAG_STEPS;
        AddMoveIfNeeded(from, &last);
        state.steps.push_back(ButtonDownAt(from));
        // In 64 bits: the distance times the step number does not fit an int for long drags.
        auto along = [steps](int64_t a, int64_t b, int64_t i) { return static_cast<int>(a + (b - a) * i / steps); };
        for (int i = 1; i <= steps; ++i)
            state.steps.push_back(MoveTo(screenOf(along(n[0], n[2], i), along(n[1], n[3], i))));
        state.steps.push_back(ButtonUpAt(screenOf(n[2], n[3])));
        break;
    }
    case CommandKind::ReleaseOutside:
        state.steps.push_back([](host::Event* e, std::string*) {
            state.buttonDown = false;
            e->kind = host::EventKind::ButtonUp;
            e->surface = 0;  // outside every window of the program: no message reaches it
            return StepResult::Event;
        });
        break;
    case CommandKind::Menu:
        PlanMenu(c.menuPath);
        break;
    case CommandKind::Key:
        AddKey(c.vk, c.modifiers);
        break;
    case CommandKind::Type:
        for (char ch : c.text)
            state.steps.push_back([ch](host::Event* e, std::string*) {
                e->kind = host::EventKind::Text;
                e->surface = TopSurface();
                e->ch = ch;
                return StepResult::Event;
            });
        break;
    case CommandKind::Button: {
        int id = n[0];
        AddClickAt([id](POINT* p, std::string* error) { return ControlCentre(id, p, error); });
        break;
    }
    case CommandKind::ScrollUp:
    case CommandKind::ScrollDown:
    case CommandKind::ScrollPageUp:
    case CommandKind::ScrollPageDown: {
        ScrollPart part = c.kind == CommandKind::ScrollUp     ? ScrollPart::UpArrow
                          : c.kind == CommandKind::ScrollDown ? ScrollPart::DownArrow
                          : c.kind == CommandKind::ScrollPageUp ? ScrollPart::ShaftAbove
                                                                : ScrollPart::ShaftBelow;
        AddClickAt([part](POINT* p, std::string* error) { return ScrollPoint(part, p, error); });
        break;
    }
    case CommandKind::ScrollThumb:
        PlanThumbDrag(c.numbers[0]);
        break;
    case CommandKind::Resize:
        state.steps.push_back([w = n[0], h = n[1]](host::Event* e, std::string* error) {
            e->kind = host::EventKind::Resized;
            e->surface = MainSurface();
            if (e->surface == 0) {
                *error = "there is no main window";
                return StepResult::Error;
            }
            FrameSizeForClient(w, h, &e->width, &e->height);
            return StepResult::Event;
        });
        break;
    case CommandKind::Minimize:
        state.steps.push_back(SurfaceStep(host::EventKind::Minimized, true));
        break;
    case CommandKind::Restore:
        state.steps.push_back(SurfaceStep(host::EventKind::Restored, true));
        break;
    case CommandKind::Close:
        state.steps.push_back(SurfaceStep(host::EventKind::Close, false));
        break;
    case CommandKind::Wait:
        host::headless::AdvanceMs(static_cast<uint32_t>(n[0]));
        break;
    case CommandKind::Shot:
        WriteShot(c);
        break;
    case CommandKind::Dump:
        WriteDump(c);
        break;
    }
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
        if (!ParseLine(line, state.lineNumber, command, &isCommand, &error)) ScriptError(state.lineNumber, error);
        if (isCommand) return true;
    }
    return false;
}

// Delivers the next step of the current command, reading commands as needed; false when the
// script has nothing more for the program.
bool DeliverNext() {
    for (;;) {
        while (!state.steps.empty()) {
            Step step = state.steps.front();
            state.steps.pop_front();
            host::Event event;
            std::string error;
            StepResult result = step(&event, &error);
            if (result == StepResult::Error) ScriptError(state.currentLine, error);
            if (result == StepResult::Event) {
                host::headless::AdvanceMs(EVENT_MS);
                host::headless::QueueEvent(event);
                return true;
            }
        }
        Command command;
        if (!ReadCommand(&command)) return false;
        state.currentLine = command.line;
        Plan(command);
    }
}

// The end of the script: the main window is closed as its close box would; a modal window on top
// of it is closed first, since a disabled window takes no input.
bool CloseAtEnd() {
    if (state.closeAttempts >= CLOSE_ATTEMPTS) return false;
    ++state.closeAttempts;
    host::Event event;
    event.kind = host::EventKind::Close;
    event.surface = ModalOnTop() ? TopSurface() : MainSurface();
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
        switch (command.kind) {
        case CommandKind::Wait:
        case CommandKind::Shot:
        case CommandKind::Dump:
            Plan(command);
            break;
        case CommandKind::Menu:
        case CommandKind::Button:
        case CommandKind::ScrollUp:
        case CommandKind::ScrollDown:
        case CommandKind::ScrollPageUp:
        case CommandKind::ScrollPageDown:
        case CommandKind::ScrollThumb:
        case CommandKind::Resize:
        case CommandKind::Minimize:
        case CommandKind::Restore:
        case CommandKind::Close:
            ScriptError(command.line, "the program has ended");
        default:
            break;
        }
    }
}

}  // namespace

int Run(const Options& options, std::istream& script) {
    state = State{};
    state.script = &script;
    state.scriptName = options.script == "-" ? "<stdin>" : options.script;

    host::headless::Reset();
    host::headless::SetUsableScreen(options.screenWidth, options.screenHeight);
    host::headless::SetCalendarSeconds(options.clockGiven ? options.clockSeconds
                                                          : static_cast<uint32_t>(std::time(nullptr)));
    if (!options.configDir.empty()) inspect::SetProfileDirectory(options.configDir.c_str());
    if (options.freeMemoryGiven) inspect::SetFreeSpaceAnswer(options.freeMemory);
    for (const std::string& name : options.missingBitmaps) inspect::FailBitmapLoad(name.c_str());
    host::headless::SetIdleHook(OnIdle);

    char commandLine[] = "";
    state.exitCode = WinMain(1, 0, commandLine, SW_SHOWNORMAL);
    state.programEnded = true;
    host::headless::SetIdleHook(nullptr);
    RunRestAfterEnd();
    return state.exitCode;
}

}  // namespace runner
