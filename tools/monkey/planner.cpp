// planner.cpp: random actions of a player, each turned into the input events that make it up.
#include "tools/monkey/planner.h"

#include <algorithm>

#include "model/table.h"
#include "platform/user/menu.h"
#include "shell/command_ids.h"
#include "tools/monkey/legal_moves.h"
#include "tools/monkey/windows.h"
#include "tools/runner/targets.h"

namespace monkey {

namespace {

constexpr uint32_t EVENT_MS = 100;         // every event comes this long after the one before
constexpr int PAUSE_PERCENT = 3;           // how often a longer pause comes before an event
constexpr int PAUSE_MIN_MS = 500;          // long enough to break a double-click
constexpr int PAUSE_MAX_MS = 3000;
constexpr int HELD_ARROW_MAX_MS = 2000;    // an arrow of the scroll bar held this long repeats
constexpr int EXIT_PER_MILLE = 5;          // an Exit reached by chance in a menu is taken this rarely
constexpr int MOOD_CHANGE_PER_10000 = 3;   // per action: the player changes between moods
constexpr int PLAN_ATTEMPTS = 1000;        // actions tried before falling back to a plain move
constexpr int MAX_DRAG_STEPS = 8;
constexpr int JITTER = 3;                  // a release this far from the press is no click
constexpr int MAX_NAME_LENGTH = 90;        // past the name box's limit of 80
constexpr int THUMB_POSITIONS = 16;        // the scroll bar's range 0..15

const char* const NAME_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-~+=,;!@#$%^&()[]{} '";

// Names that the run's working folder holds on purpose: a file that is no saved game, an empty
// file, a folder, and the first proposed name.
const char* const SPECIAL_NAMES[] = {"junk.sav", "empty.sav", "folder.sav", "morvsave.000", ""};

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

bool IsGameEnding(UINT command) {
    return command == IDM_NEW || command == IDM_RESTART || command == IDM_LOAD || command == IDM_VARIATIONS;
}

}  // namespace

Planner::Planner(uint32_t seed, int screenWidth, int screenHeight)
    : random_(seed), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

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

// A command the player takes now when a menu lands on it: Exit only rarely, and in a long game
// nothing that ends the game.
bool Planner::Accepts(UINT command) {
    if (command == IDM_EXIT) return Roll(1000) < EXIT_PER_MILLE;
    if (mood_ == Mood::LongGame && IsGameEnding(command)) return false;
    return true;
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
        if (Roll(10000) < MOOD_CHANGE_PER_10000) mood_ = mood_ == Mood::Mixed ? Mood::LongGame : Mood::Mixed;
        PlanAction();
    }
    // Nothing could be planned against the screen as it is: a plain move somewhere.
    POINT p{Roll(screenWidth_), Roll(screenHeight_)};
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

void Planner::AddClick(const Where& where) {
    steps_.push_back(PointerStep(host::EventKind::MouseMove, where));
    steps_.push_back(PointerStep(host::EventKind::ButtonDown, where));
    steps_.push_back(PointerStep(host::EventKind::ButtonUp, where));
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

// ---- Actions -----------------------------------------------------------------------------------------

void Planner::PlanAction() {
    user::Window* main = MainWindowRecord();
    if (buttonDown_ && (user::MenuLoopActive() || !main || runner::ModalOnTop())) {
        // A window came up while the button was held: let it go where the pointer is.
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, AtScreen(pointer_)));
        return;
    }
    if (user::MenuLoopActive())
        PlanForOpenMenu();
    else if (!main || runner::ModalOnTop())
        PlanForModalWindow();
    else if (buttonDown_)
        PlanWhileButtonHeld();
    else
        PlanOnTable();
}

void Planner::PlanForModalWindow() {
    user::Window* top = TopWindowRecord();
    if (!top) {
        steps_.push_back(PointerStep(host::EventKind::MouseMove, AtScreen(POINT{Roll(screenWidth_), Roll(screenHeight_)})));
        return;
    }
    auto clickControl = [this](int id) {
        AddClick([id](POINT* p, std::string* name) {
            std::string error;
            *name = "control " + std::to_string(id);
            return runner::ControlCentre(id, p, &error);
        });
    };
    auto strayClick = [this] { AddClick(AtScreen(POINT{Roll(screenWidth_), Roll(screenHeight_)})); };
    if (KindOf(*top) == "messagebox") {
        switch (Pick({60, 15, 8, 5, 7, 5})) {
        case 0: clickControl(IDOK); break;
        case 1: AddKey(VK_RETURN, 0); break;
        case 2: AddKey(VK_ESCAPE, 0); break;
        case 3: AddKey(VK_SPACE, 0); break;
        case 4: AddSurfaceEvent(host::EventKind::Close, false); break;
        default: strayClick(); break;
        }
        return;
    }
    if (!Controls(*top, "EDIT").empty()) {
        PlanForNameDialog();
        return;
    }
    std::vector<const user::Window*> buttons = Controls(*top, "BUTTON");
    switch (Pick({65, 20, 8, 7})) {
    case 0:
        if (!buttons.empty()) {
            clickControl(buttons[static_cast<size_t>(Roll(static_cast<int>(buttons.size())))]->id);
            break;
        }
        [[fallthrough]];
    case 1: {
        static const int keys[] = {VK_RETURN, VK_ESCAPE, VK_TAB, VK_TAB, VK_SPACE, 'N', 'R', 'C', 'O', 'A'};
        int vk = keys[Roll(10)];
        unsigned modifiers = vk == VK_TAB && Chance(50) ? host::MOD_SHIFT
                             : vk >= 'A' && vk <= 'Z' && Chance(70) ? host::MOD_ALT
                                                                     : 0u;
        AddKey(vk, modifiers);
        break;
    }
    case 2: AddSurfaceEvent(host::EventKind::Close, false); break;
    default: strayClick(); break;
    }
}

// The file name dialog: mostly the proposed name is taken; sometimes junk, a name the working
// folder holds on purpose, or an empty name.
void Planner::PlanForNameDialog() {
    constexpr int NAME_OK = 101, NAME_CANCEL = 102, NAME_BOX = 100;
    auto clickControl = [this](int id) {
        AddClick([id](POINT* p, std::string* name) {
            std::string error;
            *name = "control " + std::to_string(id);
            return runner::ControlCentre(id, p, &error);
        });
    };
    switch (Pick({50, 8, 4, 15, 8, 3, 2, 4, 3, 3, 2})) {
    case 0: clickControl(NAME_OK); break;
    case 1: clickControl(NAME_CANCEL); break;
    case 2: AddSurfaceEvent(host::EventKind::Close, false); break;
    case 3: AddText(RandomJunkName()); break;
    case 4: {
        const char* name = SPECIAL_NAMES[Roll(static_cast<int>(std::size(SPECIAL_NAMES)))];
        AddKey(VK_END, 0);
        AddKey(VK_HOME, host::MOD_SHIFT);  // selects the whole name, which typing replaces
        if (*name == 0) AddKey(VK_BACK, 0);
        AddText(name);
        break;
    }
    case 5: AddKey(VK_BACK, 0); break;
    case 6: AddKey(VK_DELETE, 0); break;
    case 7: AddKey(Chance(50) ? VK_RETURN : VK_ESCAPE, 0); break;
    case 8: AddKey(VK_TAB, Chance(50) ? host::MOD_SHIFT : 0u); break;
    case 9: clickControl(NAME_BOX); break;
    default: AddClick(AtScreen(POINT{Roll(screenWidth_), Roll(screenHeight_)})); break;
    }
}

void Planner::PlanForOpenMenu() {
    switch (Pick({45, 20, 10, 12, 6, 5, 2})) {
    case 0: {
        std::vector<PopupItem> items = OpenPopupItems();
        if (items.empty()) break;
        const PopupItem& item = items[static_cast<size_t>(Roll(static_cast<int>(items.size())))];
        if (!item.separator && item.command != 0 && !Accepts(item.command)) {
            AddKey(VK_ESCAPE, 0);
            break;
        }
        AddClick(AtScreen(POINT{(item.screen.left + item.screen.right) / 2, (item.screen.top + item.screen.bottom) / 2}));
        break;
    }
    case 1: {
        static const int arrows[] = {VK_DOWN, VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT};
        AddKey(arrows[Roll(5)], 0);
        break;
    }
    case 2: AddMenuReturn(); break;
    case 3: AddKey(VK_ESCAPE, 0); break;
    case 4: {
        std::string title = Chance(60) ? "Game" : "Information";
        AddClick([title](POINT* p, std::string* name) {
            std::string error;
            *name = "menu " + title;
            return runner::MenuBarItemPoint(title, p, &error);
        });
        break;
    }
    case 5: AddClick(AtPlace(ClientPlace())); break;
    default: AddKey(VK_MENU, 0); break;
    }
}

void Planner::PlanWhileButtonHeld() {
    switch (Pick({35, 40, 8, 3, 4, 4, 3, 2, 1})) {
    case 0: {
        Place to = RandomDropPlace();
        POINT target = RandomIn(to.rect);
        POINT from = lastPress_;
        user::Window* main = MainWindowRecord();
        if (main) {
            POINT origin = user::ClientOriginOnScreen(*main);
            from = POINT{pointer_.x - origin.x, pointer_.y - origin.y};
        }
        int n = 1 + Roll(4);
        for (int i = 1; i <= n; ++i)
            steps_.push_back(PointerStep(host::EventKind::MouseMove,
                                         AtClient(POINT{from.x + (target.x - from.x) * i / n,
                                                        from.y + (target.y - from.y) * i / n},
                                                  "towards " + to.name)));
        break;
    }
    case 1: {
        Place to = RandomDropPlace();
        Where at = AtPlace(to);
        steps_.push_back(PointerStep(host::EventKind::MouseMove, at));
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, at));
        break;
    }
    case 2:
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, AtScreen(lastPress_)));
        break;
    case 3: {
        POINT p{lastPress_.x + Roll(2 * JITTER + 1) - JITTER, lastPress_.y + Roll(2 * JITTER + 1) - JITTER};
        steps_.push_back(PointerStep(host::EventKind::MouseMove, AtScreen(p)));
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, AtScreen(p)));
        break;
    }
    case 4: AddReleaseOutside(); break;
    case 5: PlanMenuByKeyboard(); break;
    case 6: PlanStrayKey(); break;
    case 7: PlanResize(); break;
    default: AddSurfaceEvent(host::EventKind::Minimized, true); break;
    }
}

void Planner::PlanOnTable() {
    user::Window* main = MainWindowRecord();
    if (main->minimized && Chance(70)) {
        AddSurfaceEvent(host::EventKind::Restored, true);
        return;
    }
    user::Window* top = TopWindowRecord();
    bool otherOnTop = top && top != main;  // the help window
    switch (Pick({5600, 700, 1200, 400, 300, 80, otherOnTop ? 400 : 0, 200, 200, 200, 100, 3})) {
    case 0: PlanCardAction(); break;
    case 1: PlanScrollBar(); break;
    case 2: PlanMenuByMouse(); break;
    case 3: PlanMenuByKeyboard(); break;
    case 4: PlanResize(); break;
    case 5: AddSurfaceEvent(host::EventKind::Minimized, true); break;
    case 6: AddSurfaceEvent(host::EventKind::Close, false); break;
    case 7: PlanStrayKey(); break;
    case 8: AddClick(AtScreen(POINT{Roll(screenWidth_), Roll(screenHeight_)})); break;
    case 9: steps_.push_back(PointerStep(host::EventKind::MouseMove, AtPlace(ClientPlace()))); break;
    case 10: AddReleaseOutside(); break;
    default:
        if (mood_ == Mood::Mixed) AddSurfaceEvent(host::EventKind::Close, true);
        break;
    }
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

// A move the rules allow, dragged or clicked, as a player who sees it; false when there is none.
bool Planner::PlanLegalMove() {
    std::vector<LegalMove> moves = LegalMoves();
    if (moves.empty()) return false;
    const LegalMove& move = moves[static_cast<size_t>(Roll(static_cast<int>(moves.size())))];
    Place from = TopPlaceOfPile(move.from);
    if (Chance(20))
        AddClick(AtPlace(from));
    else
        AddDrag(from, TopPlaceOfPile(move.to));
    return true;
}

void Planner::PlanCardAction() {
    Place from = RandomPressPlace();
    POINT p = RandomIn(from.rect);
    Where at = AtClient(p, from.name);
    int legal = mood_ == Mood::LongGame ? 60 : 30;
    switch (Pick({45, 20, 6, 8, 5, 4, 2, legal})) {
    case 0: AddClick(at); break;
    case 1: AddDrag(from, RandomDropPlace()); break;
    case 2:
        AddClick(at);
        steps_.push_back(PointerStep(host::EventKind::ButtonDown, at));
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, at));
        break;
    case 3:
        steps_.push_back(PointerStep(host::EventKind::MouseMove, at));
        steps_.push_back(PointerStep(host::EventKind::ButtonDown, at));
        break;
    case 4: {
        POINT q{p.x + Roll(2 * JITTER + 1) - JITTER, p.y + Roll(2 * JITTER + 1) - JITTER};
        steps_.push_back(PointerStep(host::EventKind::MouseMove, at));
        steps_.push_back(PointerStep(host::EventKind::ButtonDown, at));
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, AtClient(q, from.name + " jittered")));
        break;
    }
    case 5: steps_.push_back(PointerStep(host::EventKind::MouseMove, at)); break;
    case 6: steps_.push_back(PointerStep(host::EventKind::ButtonUp, at)); break;
    default:
        if (!PlanLegalMove()) AddClick(AtPlace(StockPlace()));
        break;
    }
}

void Planner::PlanScrollBar() {
    auto part = [](runner::ScrollPart which, const char* name) {
        return Where([which, name](POINT* p, std::string* out) {
            std::string error;
            *out = name;
            return runner::ScrollPoint(which, p, &error);
        });
    };
    switch (Pick({25, 25, 10, 10, 20, 10})) {
    case 0: AddClick(part(runner::ScrollPart::UpArrow, "scroll up arrow")); break;
    case 1: AddClick(part(runner::ScrollPart::DownArrow, "scroll down arrow")); break;
    case 2: AddClick(part(runner::ScrollPart::ShaftAbove, "scroll shaft above")); break;
    case 3: AddClick(part(runner::ScrollPart::ShaftBelow, "scroll shaft below")); break;
    case 4: {
        Where thumb = part(runner::ScrollPart::Thumb, "scroll thumb");
        int position = Roll(THUMB_POSITIONS);
        Where target = [position](POINT* p, std::string* out) {
            std::string error;
            *out = "thumb place " + std::to_string(position);
            return runner::ThumbPointFor(position, p, &error);
        };
        steps_.push_back(PointerStep(host::EventKind::MouseMove, thumb));
        steps_.push_back(PointerStep(host::EventKind::ButtonDown, thumb));
        steps_.push_back(PointerStep(host::EventKind::MouseMove, target));
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, target));
        break;
    }
    default: {
        Where arrow = Chance(50) ? part(runner::ScrollPart::DownArrow, "scroll down arrow held")
                                 : part(runner::ScrollPart::UpArrow, "scroll up arrow held");
        steps_.push_back(PointerStep(host::EventKind::MouseMove, arrow));
        steps_.push_back(PointerStep(host::EventKind::ButtonDown, arrow));
        steps_.push_back(PointerStep(host::EventKind::ButtonUp, arrow, Roll(HELD_ARROW_MAX_MS)));
        break;
    }
    }
}

void Planner::PlanMenuByMouse() {
    struct Choice {
        const char* title;
        const char* item;
        UINT command;
        int weight;
    };
    static const Choice choices[] = {
        {"Game", "New", IDM_NEW, 30},          {"Game", "Restart", IDM_RESTART, 15},
        {"Game", "Save", IDM_SAVE, 60},        {"Game", "Load", IDM_LOAD, 50},
        {"Game", "Variations", IDM_VARIATIONS, 25}, {"Game", "Undo", IDM_UNDO, 250},
        {"Game", "reDo", IDM_REDO, 80},        {"Game", "Exit", IDM_EXIT, 1},
        {"Information", "Help", IDM_HELP, 20}, {"Information", "About", IDM_ABOUT, 20},
    };
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    int r = Roll(total);
    const Choice* chosen = &choices[0];
    for (const Choice& c : choices) {
        if (r < c.weight) {
            chosen = &c;
            break;
        }
        r -= c.weight;
    }
    if (chosen->command != IDM_EXIT && !Accepts(chosen->command)) chosen = &choices[5];  // Undo instead
    std::string title = chosen->title, item = chosen->item;
    AddClick([title](POINT* p, std::string* name) {
        std::string error;
        *name = "menu " + title;
        return runner::MenuBarItemPoint(title, p, &error);
    });
    AddClick([title, item](POINT* p, std::string* name) {
        std::string error;
        *name = "menu item " + title + "/" + item;
        return runner::MenuPopupItemPoint(item, p, &error);
    });
}

void Planner::PlanMenuByKeyboard() {
    AddKey(Chance(70) ? 'G' : 'I', host::MOD_ALT);
    int arrows = Roll(6);
    for (int i = 0; i < arrows; ++i) {
        static const int keys[] = {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_UP, VK_LEFT, VK_RIGHT};
        AddKey(keys[Roll(8)], 0);
    }
    switch (Pick({75, 15, 10})) {
    case 0: AddMenuReturn(); break;
    case 1: AddKey(VK_ESCAPE, 0); break;
    default: {
        // Mnemonics of the items that neither end the game nor the program.
        static const int letters[] = {'S', 'U', 'D', 'H', 'A'};
        AddKey(letters[Roll(5)], 0);
        break;
    }
    }
}

// Client sizes across the three size classes, and now and then a tiny one.
void Planner::PlanResize() {
    constexpr int FRAME_W = 24, FRAME_H = 46;  // a main window's frame, caption, menu bar and scroll bar
    int maxW = std::max(screenWidth_ - FRAME_W, 1), maxH = std::max(screenHeight_ - FRAME_H, 1);
    int w = 0, h = 0;
    switch (Pick({30, 30, 30, 10})) {
    case 0: w = 200 + Roll(376); h = 100 + Roll(180); break;  // small cards
    case 1: w = 576 + Roll(178); h = 280 + Roll(104); break;  // medium cards
    case 2: w = 754 + Roll(std::max(maxW - 754 + 1, 1)); h = 384 + Roll(std::max(maxH - 384 + 1, 1)); break;
    default: w = 1 + Roll(120); h = 1 + Roll(80); break;
    }
    w = std::min(w, maxW);
    h = std::min(h, maxH);
    steps_.push_back([this, w, h](host::Event* e, std::string* what) {
        e->kind = host::EventKind::Resized;
        e->surface = runner::MainSurface();
        if (e->surface == 0) return StepResult::Abandon;
        runner::FrameSizeForClient(w, h, &e->width, &e->height);
        *what = "resize the main window's client area to " + std::to_string(w) + "x" + std::to_string(h);
        return StepResult::Event;
    });
}

void Planner::PlanStrayKey() {
    static const int keys[] = {VK_RETURN, VK_ESCAPE, VK_SPACE, VK_TAB, VK_F1, VK_DELETE, VK_LEFT, VK_DOWN, 'Z', '7'};
    AddKey(keys[Roll(10)], Chance(20) ? host::MOD_SHIFT : 0u);
}

}  // namespace monkey
