// planner_actions.cpp: the random actions of a player, chosen for the screen as it stands.
#include <algorithm>

#include "model/table.h"
#include "platform/user/menu.h"
#include "shell/command_ids.h"
#include "tools/monkey/legal_moves.h"
#include "tools/monkey/planner.h"
#include "tools/monkey/windows.h"
#include "tools/runner/targets.h"
#include "view/geometry.h"

namespace monkey {

namespace {

constexpr int HELD_ARROW_MAX_MS = 2000;    // an arrow of the scroll bar held this long repeats
constexpr int EXIT_PER_MILLE = 5;          // an Exit reached by chance in a menu is taken this rarely
constexpr int LONG_GAME_UNDO_SHARE = 5;    // a long game takes back this many times fewer moves
constexpr int LONG_GAME_FOUNDATION_PERCENT = 50;  // and goes up to a foundation first when it can
constexpr int JITTER = 3;                  // a release this far from the press is no click
constexpr int THUMB_POSITIONS = 16;        // the scroll bar's range 0..15

// Names that the run's working folder holds on purpose: a file that is no saved game, an empty
// file, a folder, and the first proposed name; and an empty name. Saving goes only to the last
// three, so the two files stay what they are for loading.
const char* const SPECIAL_NAMES[] = {"junk.sav", "empty.sav", "folder.sav", "morvsave.000", ""};
constexpr int SPECIAL_NAMES_FOR_SAVING = 3;

bool IsGameEnding(UINT command) {
    return command == IDM_NEW || command == IDM_RESTART || command == IDM_LOAD || command == IDM_VARIATIONS;
}

}  // namespace

// A command the player takes now when a menu lands on it: Exit only rarely, and in a long game
// nothing that ends the game.
bool Planner::Accepts(UINT command) {
    if (command == IDM_EXIT) return Roll(1000) < EXIT_PER_MILLE;
    if (mood_ == Mood::LongGame && IsGameEnding(command)) return false;
    return true;
}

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
        steps_.push_back(PointerStep(host::EventKind::MouseMove, AtScreen(RandomScreenPoint())));
        return;
    }
    auto strayClick = [this] { AddClick(AtScreen(RandomScreenPoint())); };
    if (KindOf(*top) == "messagebox") {
        switch (Pick({60, 15, 8, 5, 7, 5})) {
        case 0: AddControlClick(IDOK); break;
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
            AddControlClick(buttons[static_cast<size_t>(Roll(static_cast<int>(buttons.size())))]->id);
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
    switch (Pick({50, 8, 4, 15, 8, 3, 2, 4, 3, 3, 2})) {
    case 0: AddControlClick(NAME_OK); break;
    case 1: AddControlClick(NAME_CANCEL); break;
    case 2: AddSurfaceEvent(host::EventKind::Close, false); break;
    case 3: AddText(RandomJunkName()); break;
    case 4: {
        user::Window* dialog = TopWindowRecord();
        bool saving = dialog && dialog->text == "Save Game to File";
        int count = static_cast<int>(std::size(SPECIAL_NAMES));
        int first = saving ? count - SPECIAL_NAMES_FOR_SAVING : 0;
        const char* name = SPECIAL_NAMES[first + Roll(count - first)];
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
    case 9: AddControlClick(NAME_BOX); break;
    default: AddClick(AtScreen(RandomScreenPoint())); break;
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
    if (mood_ == Mood::LongGame && !longGameStarted_) {
        longGameStarted_ = true;
        PlanLongGameStart();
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
    case 8: AddClick(AtScreen(RandomScreenPoint())); break;
    case 9: steps_.push_back(PointerStep(host::EventKind::MouseMove, AtPlace(ClientPlace()))); break;
    case 10: AddReleaseOutside(); break;
    default:
        if (mood_ == Mood::Mixed) AddSurfaceEvent(host::EventKind::Close, true);
        break;
    }
}

// A move the rules allow, dragged or clicked, as a player who sees it; false when there is none.
bool Planner::PlanLegalMove() {
    std::vector<LegalMove> moves = LegalMoves();
    if (moves.empty()) return false;
    if (mood_ == Mood::LongGame && Chance(LONG_GAME_FOUNDATION_PERCENT)) {
        std::vector<LegalMove> up;
        for (const LegalMove& m : moves)
            if (IsFoundation(m.to)) up.push_back(m);
        if (!up.empty()) moves = up;
    }
    const LegalMove& move = moves[static_cast<size_t>(Roll(static_cast<int>(moves.size())))];
    if ((!Visible(TopPlaceOfPile(move.from)) || !Visible(TopPlaceOfPile(move.to))) && scrollPosition != 0) {
        // A player scrolls the columns back into sight first.
        AddThumbDrag(0);
        return true;
    }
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
    case 4: AddThumbDrag(Roll(THUMB_POSITIONS)); break;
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

void Planner::AddThumbDrag(int position) {
    Where thumb = [](POINT* p, std::string* out) {
        std::string error;
        *out = "scroll thumb";
        return runner::ScrollPoint(runner::ScrollPart::Thumb, p, &error);
    };
    Where target = [position](POINT* p, std::string* out) {
        std::string error;
        *out = "thumb place " + std::to_string(position);
        return runner::ThumbPointFor(position, p, &error);
    };
    steps_.push_back(PointerStep(host::EventKind::MouseMove, thumb));
    steps_.push_back(PointerStep(host::EventKind::ButtonDown, thumb));
    steps_.push_back(PointerStep(host::EventKind::MouseMove, target));
    steps_.push_back(PointerStep(host::EventKind::ButtonUp, target));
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
    // In a long game nothing ends the game, and fewer moves are taken back.
    auto weight = [this](const Choice& c) {
        if (mood_ != Mood::LongGame) return c.weight;
        if (IsGameEnding(c.command) || c.command == IDM_EXIT) return 0;
        return c.command == IDM_UNDO ? c.weight / LONG_GAME_UNDO_SHARE : c.weight;
    };
    int total = 0;
    for (const Choice& c : choices) total += weight(c);
    int r = Roll(total);
    const Choice* chosen = &choices[0];
    for (const Choice& c : choices) {
        if (r < weight(c)) {
            chosen = &c;
            break;
        }
        r -= weight(c);
    }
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

// A long game is played with a foundation's top card free to come back down onto a column, which
// keeps moves coming once the stock is used up: the variation is switched on and a new game dealt.
void Planner::PlanLongGameStart() {
    constexpr int FROM_FOUNDATION_BOX = 106, NEW_BUTTON = 103;
    AddClick([](POINT* p, std::string* name) {
        std::string error;
        *name = "menu Game";
        return runner::MenuBarItemPoint("Game", p, &error);
    });
    AddClick([](POINT* p, std::string* name) {
        std::string error;
        *name = "menu item Game/Variations";
        return runner::MenuPopupItemPoint("Variations", p, &error);
    });
    steps_.push_back([this](host::Event*, std::string*) {
        user::Window* top = TopWindowRecord();
        HWND box = top && KindOf(*top) == "dialog" ? GetDlgItem(top->handle, FROM_FOUNDATION_BOX) : 0;
        if (box == 0) return StepResult::Abandon;
        if (SendMessage(box, BM_GETCHECK, 0, 0) == 0) {
            std::vector<Step> click = ClickSteps([](POINT* p, std::string* name) {
                std::string error;
                *name = "control " + std::to_string(FROM_FOUNDATION_BOX);
                return runner::ControlCentre(FROM_FOUNDATION_BOX, p, &error);
            });
            for (auto it = click.rbegin(); it != click.rend(); ++it) steps_.push_front(std::move(*it));
        }
        return StepResult::Skip;
    });
    AddControlClick(NEW_BUTTON);
}

void Planner::PlanStrayKey() {
    static const int keys[] = {VK_RETURN, VK_ESCAPE, VK_SPACE, VK_TAB, VK_F1, VK_DELETE, VK_LEFT, VK_DOWN, 'Z', '7'};
    AddKey(keys[Roll(10)], Chance(20) ? host::MOD_SHIFT : 0u);
}

}  // namespace monkey
