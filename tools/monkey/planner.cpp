// planner.cpp: the planner's hand: turning actions into input events when they are due, and the
// points on the screen they aim at.
#include "tools/monkey/planner.h"

#include <algorithm>

#include "model/table.h"
#include "tools/monkey/windows.h"
#include "tools/runner/targets.h"

namespace monkey {

namespace {

constexpr uint32_t EVENT_MS = 100;         // every event comes this long after the one before
constexpr int PAUSE_PERCENT = 3;           // how often a longer pause comes before an event
constexpr int PAUSE_MIN_MS = 500;          // long enough to break a double-click
constexpr int PAUSE_MAX_MS = 3000;
constexpr int MOOD_CHANGE_PER_10000 = 1;   // per action: the player changes between moods
constexpr int PLAN_ATTEMPTS = 1000;        // actions tried before falling back to a plain move
constexpr int MAX_DRAG_STEPS = 8;
constexpr int MAX_NAME_LENGTH = 90;        // past the name box's limit of 80

const char* const NAME_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-~+=,;!@#$%^&()[]{} '";

const char* KindName(host::EventKind kind) {
    switch (kind) {
    case host::EventKind::MouseMove: return "move";
    case host::EventKind::ButtonDown: return "press";
    case host::EventKind::ButtonUp: return "release";
    case host::EventKind::KeyDown: return "key down";
    case host::EventKind::KeyUp: return "key up";
    case host::EventKind::Text: return "type";
    case host::EventKind::Close: return "close box of";
    case host::EventKind::Resized: return "resize";
    case host::EventKind::Minimized: return "minimise";
    case host::EventKind::Restored: return "restore";
    default: return "nothing";
    }
}

std::string KeyName(int vk, unsigned modifiers) {
    std::string name;
    if (modifiers & host::MOD_ALT) name += "alt+";
    if (modifiers & host::MOD_CTRL) name += "ctrl+";
    if (modifiers & host::MOD_SHIFT) name += "shift+";
    switch (vk) {
    case VK_RETURN: return name + "Return";
    case VK_ESCAPE: return name + "Escape";
    case VK_TAB: return name + "Tab";
    case VK_SPACE: return name + "space";
    case VK_BACK: return name + "BackSpace";
    case VK_DELETE: return name + "Delete";
    case VK_LEFT: return name + "Left";
    case VK_RIGHT: return name + "Right";
    case VK_UP: return name + "Up";
    case VK_DOWN: return name + "Down";
    case VK_HOME: return name + "Home";
    case VK_END: return name + "End";
    case VK_MENU: return name + "Alt";
    case VK_F1: return name + "F1";
    default: break;
    }
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return name + static_cast<char>(vk);
    return name + "vk " + std::to_string(vk);
}

// Where a screen point lies, in the words of the log: client coordinates of the main window.
std::string DescribePoint(POINT screen) {
    user::Window* main = MainWindowRecord();
    if (!main) return "screen (" + std::to_string(screen.x) + "," + std::to_string(screen.y) + ")";
    POINT origin = user::ClientOriginOnScreen(*main);
    return "(" + std::to_string(screen.x - origin.x) + "," + std::to_string(screen.y - origin.y) + ")";
}


}  // namespace

Planner::Planner(uint32_t seed, int screenWidth, int screenHeight)
    : random_(seed), screenWidth_(screenWidth), screenHeight_(screenHeight) {
    mood_ = Chance(50) ? Mood::Mixed : Mood::LongGame;
}

int Planner::Roll(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

bool Planner::Chance(int percent) { return Roll(100) < percent; }

int Planner::Pick(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = Roll(total);
    int index = 0;
    for (int w : weights) {
        if (r < w) return index;
        r -= w;
        ++index;
    }
    return index - 1;
}


void Planner::Next(host::Event* event, std::string* what, uint32_t* delayMs) {
    for (int attempt = 0; attempt < PLAN_ATTEMPTS; ++attempt) {
        while (!steps_.empty()) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            *event = host::Event{};
            StepResult result = step(event, what);
            if (result == StepResult::Abandon) steps_.clear();
            if (result != StepResult::Event) continue;
            uint32_t pause = Chance(PAUSE_PERCENT) ? static_cast<uint32_t>(PAUSE_MIN_MS + Roll(PAUSE_MAX_MS)) : 0;
            *delayMs = EVENT_MS + pendingDelay_ + pause;
            pendingDelay_ = 0;
            return;
        }
        if (Roll(10000) < MOOD_CHANGE_PER_10000) {
            mood_ = mood_ == Mood::Mixed ? Mood::LongGame : Mood::Mixed;
            longGameStarted_ = false;
        }
        PlanAction();
    }
    // Nothing could be planned against the screen as it is: a plain move somewhere.
    POINT p = RandomScreenPoint();
    runner::Target t = runner::WindowAtScreenPoint(p);
    *event = host::Event{};
    event->kind = host::EventKind::MouseMove;
    event->surface = t.surface;
    event->x = t.x;
    event->y = t.y;
    event->buttons = buttonDown_ ? MK_LBUTTON : 0;
    pointer_ = p;
    *what = "move " + DescribePoint(p);
    *delayMs = EVENT_MS;
}

void Planner::ProgramEnded() {
    steps_.clear();
    pendingDelay_ = 0;
    // A button held when the program ended is let go before the next one starts.
    if (buttonDown_) AddReleaseOutside();
}

// ---- Steps -------------------------------------------------------------------------------------------

Planner::Step Planner::PointerStep(host::EventKind kind, Where where, int extraDelayMs) {
    return [this, kind, where, extraDelayMs](host::Event* e, std::string* what) {
        POINT p;
        std::string name;
        if (!where(&p, &name)) return StepResult::Abandon;
        if (kind == host::EventKind::MouseMove && p.x == pointer_.x && p.y == pointer_.y) return StepResult::Skip;
        pointer_ = p;
        if (kind == host::EventKind::ButtonDown) {
            buttonDown_ = true;
            lastPress_ = p;
        }
        if (kind == host::EventKind::ButtonUp) buttonDown_ = false;
        runner::Target t = runner::WindowAtScreenPoint(p);
        e->kind = kind;
        e->surface = t.surface;
        e->x = t.x;
        e->y = t.y;
        e->buttons = buttonDown_ ? MK_LBUTTON : 0;
        pendingDelay_ += static_cast<uint32_t>(extraDelayMs);
        *what = std::string(KindName(kind)) + " " + name + " " + DescribePoint(p);
        return StepResult::Event;
    };
}

std::vector<Planner::Step> Planner::ClickSteps(const Where& where) {
    return {PointerStep(host::EventKind::MouseMove, where), PointerStep(host::EventKind::ButtonDown, where),
            PointerStep(host::EventKind::ButtonUp, where)};
}

void Planner::AddClick(const Where& where) {
    for (Step& step : ClickSteps(where)) steps_.push_back(std::move(step));
}

// A drag from one place to another in a few steps, let go at the end.
void Planner::AddDrag(const Place& from, const Place& to) {
    POINT p = RandomIn(from.rect);
    POINT target = RandomIn(to.rect);
    Where at = AtClient(p, from.name);
    int n = 1 + Roll(MAX_DRAG_STEPS);
    steps_.push_back(PointerStep(host::EventKind::MouseMove, at));
    steps_.push_back(PointerStep(host::EventKind::ButtonDown, at));
    for (int i = 1; i <= n; ++i)
        steps_.push_back(PointerStep(
            host::EventKind::MouseMove,
            AtClient(POINT{p.x + (target.x - p.x) * i / n, p.y + (target.y - p.y) * i / n}, "towards " + to.name)));
    steps_.push_back(PointerStep(host::EventKind::ButtonUp, AtClient(target, to.name)));
}


void Planner::AddControlClick(int id) {
    AddClick([id](POINT* p, std::string* name) {
        std::string error;
        *name = "control " + std::to_string(id);
        return runner::ControlCentre(id, p, &error);
    });
}

void Planner::AddKey(int vk, unsigned modifiers) {
    for (host::EventKind kind : {host::EventKind::KeyDown, host::EventKind::KeyUp})
        steps_.push_back([this, kind, vk, modifiers](host::Event* e, std::string* what) {
            e->kind = kind;
            e->surface = runner::TopSurface();
            e->vk = vk;
            e->modifiers = modifiers;
            e->buttons = buttonDown_ ? MK_LBUTTON : 0;
            *what = std::string(KindName(kind)) + " " + KeyName(vk, modifiers);
            return StepResult::Event;
        });
}

void Planner::AddText(const std::string& text) {
    for (char ch : text)
        steps_.push_back([ch](host::Event* e, std::string* what) {
            e->kind = host::EventKind::Text;
            e->surface = runner::TopSurface();
            e->ch = ch;
            *what = std::string("type '") + ch + "'";
            return StepResult::Event;
        });
}

void Planner::AddSurfaceEvent(host::EventKind kind, bool mainWindow, int width, int height) {
    steps_.push_back([kind, mainWindow, width, height](host::Event* e, std::string* what) {
        e->kind = kind;
        e->surface = mainWindow ? runner::MainSurface() : runner::TopSurface();
        if (e->surface == 0) return StepResult::Abandon;
        e->width = width;
        e->height = height;
        user::Window* top = TopWindowRecord();
        std::string target = mainWindow ? "the main window" : top ? "'" + top->text + "'" : "the top window";
        *what = std::string(KindName(kind)) + " " + target;
        if (kind == host::EventKind::Resized)
            *what += " to " + std::to_string(width) + "x" + std::to_string(height) + " (frame)";
        return StepResult::Event;
    });
}

void Planner::AddReleaseOutside() {
    steps_.push_back([this](host::Event* e, std::string* what) {
        buttonDown_ = false;
        e->kind = host::EventKind::ButtonUp;
        e->surface = 0;  // outside every window of the program: no message reaches it
        *what = "release outside every window";
        return StepResult::Event;
    });
}

void Planner::AddMenuReturn() {
    for (host::EventKind kind : {host::EventKind::KeyDown, host::EventKind::KeyUp})
        steps_.push_back([this, kind](host::Event* e, std::string* what) {
            // The key chosen at the key's going down holds for its coming up too.
            if (kind == host::EventKind::KeyDown) {
                UINT command = HighlightedPopupCommand();
                menuReturnKey_ = command == 0 || Accepts(command) ? VK_RETURN : VK_ESCAPE;
            }
            e->kind = kind;
            e->surface = runner::TopSurface();
            e->vk = menuReturnKey_;
            *what = std::string(KindName(kind)) + " " + KeyName(menuReturnKey_, 0) + " in a menu";
            return StepResult::Event;
        });
}

// ---- Points ------------------------------------------------------------------------------------------

Planner::Where Planner::AtClient(POINT client, std::string name) {
    return [client, name](POINT* screen, std::string* out) {
        *screen = runner::ClientToScreen(client.x, client.y);
        *out = name;
        return true;
    };
}

Planner::Where Planner::AtPlace(const Place& place) { return AtClient(RandomIn(place.rect), place.name); }

Planner::Where Planner::AtScreen(POINT screen) {
    return [screen](POINT* p, std::string* out) {
        *p = screen;
        *out = "on the screen";
        return true;
    };
}

POINT Planner::RandomScreenPoint() { return POINT{Roll(screenWidth_), Roll(screenHeight_)}; }

POINT Planner::RandomIn(const RECT& r) {
    return POINT{r.left + Roll(std::max<int>(r.right - r.left, 1)), r.top + Roll(std::max<int>(r.bottom - r.top, 1))};
}

Place Planner::RandomPressPlace() {
    switch (Pick({28, 18, 36, 8, 4, 6})) {
    case 0: return StockPlace();
    case 1: return WasteTopPlace();
    case 2: return ColumnTopPlace(Roll(COLUMN_COUNT));
    case 3: return FoundationPlace(Roll(FOUNDATION_COUNT));
    case 4: {
        int column = Roll(COLUMN_COUNT);
        return ColumnInnerPlace(column, Roll(std::max(ColumnCount(column) - 1, 1)));
    }
    default: return ClientPlace();
    }
}

Place Planner::RandomDropPlace() {
    switch (Pick({35, 15, 25, 6, 4, 15})) {
    case 0: return ColumnTopPlace(Roll(COLUMN_COUNT));
    case 1: return ColumnNextPlace(Roll(COLUMN_COUNT));
    case 2: return FoundationPlace(Roll(FOUNDATION_COUNT));
    case 3: return WasteNextPlace();
    case 4: return StockPlace();
    default: return ClientPlace();
    }
}

std::string Planner::RandomJunkName() {
    std::string name;
    int length = 1 + Roll(MAX_NAME_LENGTH);
    size_t characters = std::char_traits<char>::length(NAME_CHARACTERS);
    for (int i = 0; i < length; ++i) name += NAME_CHARACTERS[Roll(static_cast<int>(characters))];
    return name;
}

}  // namespace monkey
