// planner_actions.cpp: the random actions of a player, chosen for the screen as it stands.
#include <algorithm>

#include "model/table.h"
#include "platform/inspect.h"
#include "resources/resource_ids.h"
#include "tools/drive/targets.h"
#include "tools/monkey/legal_moves.h"
#include "tools/monkey/planner.h"
#include "tools/monkey/windows.h"
#include "view/geometry.h"

namespace monkey {

namespace {

constexpr int HELD_ARROW_MAX_MS = 2000;  // an arrow of the scroll bar held this long repeats
constexpr int EXIT_PER_MILLE = 5;        // an Exit reached by chance in a menu is taken this rarely
constexpr int LONG_GAME_UNDO_SHARE = 5;  // a long game takes back this many times fewer moves
constexpr int LONG_GAME_FOUNDATION_PERCENT = 50;  // and goes up to a foundation first when it can
constexpr int JITTER = 3;                         // a release this far from the press is no click
constexpr int THUMB_POSITIONS = 16;               // the scroll bar's range 0..15

// Names that the run's working folder holds on purpose: a file that is no saved game, an empty
// file, a folder, and the first proposed name; and an empty name. Saving goes only to the last
// three, so the two files stay what they are for loading.
const char* const SPECIAL_NAMES[] = {"junk.sav", "empty.sav", "folder.sav", "morvsave.000", ""};
constexpr int SPECIAL_NAMES_FOR_SAVING = 3;

bool IsGameEnding(UINT command) {
    return command == IDM_NEW || command == IDM_RESTART || command == IDM_LOAD ||
           command == IDM_VARIATIONS;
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
    std::optional<inspect::WindowInfo> main = drive::MainWindow();
    if (hand_.ButtonDown() && (inspect::MenuLoopActive() || !main || drive::ModalOnTop())) {
        // A window came up while the button was held: let it go where the pointer is.
        AddPointer(host::EventKind::ButtonUp, AtScreen(hand_.Pointer()));
        return;
    }
    if (inspect::MenuLoopActive())
        PlanForOpenMenu();
    else if (!main || drive::ModalOnTop())
        PlanForModalWindow();
    else if (hand_.ButtonDown())
        PlanWhileButtonHeld();
    else
        PlanOnTable();
}

void Planner::PlanForModalWindow() {
    std::optional<inspect::WindowInfo> top = drive::TopWindow();
    if (!top) {
        AddPointer(host::EventKind::MouseMove, AtScreen(RandomScreenPoint()));
        return;
    }
    auto strayClick = [this] { AddClick(AtScreen(RandomScreenPoint())); };
    if (top->className == "messagebox") {
        switch (Pick({60, 15, 8, 5, 7, 5})) {
        case 0: hand_.AddControlClick(IDOK); break;
        case 1: hand_.AddKey(VK_RETURN, 0); break;
        case 2: hand_.AddKey(VK_ESCAPE, 0); break;
        case 3: hand_.AddKey(VK_SPACE, 0); break;
        case 4: hand_.AddWindowEvent(host::EventKind::Close, drive::Surface::Top); break;
        default: strayClick(); break;
        }
        return;
    }
    if (!Controls(*top, "EDIT").empty()) {
        PlanForNameDialog();
        return;
    }
    std::vector<inspect::ChildInfo> buttons = Controls(*top, "BUTTON");
    switch (Pick({65, 20, 8, 7})) {
    case 0:
        if (!buttons.empty()) {
            hand_.AddControlClick(
                buttons[static_cast<size_t>(Roll(static_cast<int>(buttons.size())))].id);
            break;
        }
        [[fallthrough]];
    case 1: {
        static const int keys[] = {VK_RETURN, VK_ESCAPE, VK_TAB, VK_TAB, VK_SPACE,
                                   'N',       'R',       'C',    'O',    'A'};
        int vk = keys[Roll(10)];
        unsigned modifiers = vk == VK_TAB && Chance(50)             ? host::MOD_SHIFT
                             : vk >= 'A' && vk <= 'Z' && Chance(70) ? host::MOD_ALT
                                                                    : 0u;
        hand_.AddKey(vk, modifiers);
        break;
    }
    case 2: hand_.AddWindowEvent(host::EventKind::Close, drive::Surface::Top); break;
    default: strayClick(); break;
    }
}

// The file name dialog: mostly the proposed name is taken; sometimes junk, a name the working
// folder holds on purpose, or an empty name.
void Planner::PlanForNameDialog() {
    switch (Pick({50, 8, 4, 15, 8, 3, 2, 4, 3, 3, 2})) {
    case 0: hand_.AddControlClick(IDC_FILE_OK); break;
    case 1: hand_.AddControlClick(IDC_FILE_CANCEL); break;
    case 2: hand_.AddWindowEvent(host::EventKind::Close, drive::Surface::Top); break;
    case 3: hand_.AddText(RandomJunkName()); break;
    case 4: {
        std::optional<inspect::WindowInfo> dialog = drive::TopWindow();
        bool saving = dialog && dialog->title == "Save Game to File";
        int count = static_cast<int>(std::size(SPECIAL_NAMES));
        int first = saving ? count - SPECIAL_NAMES_FOR_SAVING : 0;
        const char* name = SPECIAL_NAMES[first + Roll(count - first)];
        hand_.AddKey(VK_END, 0);
        hand_.AddKey(VK_HOME, host::MOD_SHIFT);  // selects the whole name, which typing replaces
        if (*name == 0) hand_.AddKey(VK_BACK, 0);
        hand_.AddText(name);
        break;
    }
    case 5: hand_.AddKey(VK_BACK, 0); break;
    case 6: hand_.AddKey(VK_DELETE, 0); break;
    case 7: hand_.AddKey(Chance(50) ? VK_RETURN : VK_ESCAPE, 0); break;
    case 8: hand_.AddKey(VK_TAB, Chance(50) ? host::MOD_SHIFT : 0u); break;
    case 9: hand_.AddControlClick(IDC_FILE_NAME); break;
    default: AddClick(AtScreen(RandomScreenPoint())); break;
    }
}

void Planner::PlanForOpenMenu() {
    switch (Pick({45, 20, 10, 12, 6, 5, 2})) {
    case 0: {
        std::vector<inspect::MenuItemInfo> items = OpenPopupItems();
        if (items.empty()) break;
        const inspect::MenuItemInfo& item =
            items[static_cast<size_t>(Roll(static_cast<int>(items.size())))];
        if (!item.separator && item.id != 0 && !Accepts(static_cast<UINT>(item.id))) {
            hand_.AddKey(VK_ESCAPE, 0);
            break;
        }
        AddClick(AtScreen(POINT{(item.screen.left + item.screen.right) / 2,
                                (item.screen.top + item.screen.bottom) / 2}));
        break;
    }
    case 1: {
        static const int arrows[] = {VK_DOWN, VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT};
        hand_.AddKey(arrows[Roll(5)], 0);
        break;
    }
    case 2: AddMenuReturn(); break;
    case 3: hand_.AddKey(VK_ESCAPE, 0); break;
    case 4: {
        std::string title = Chance(60) ? "Game" : "Information";
        hand_.AddClick(
            [title](POINT* p, std::string* error) {
                return drive::MenuBarItemPoint(title, p, error);
            },
            "menu " + title);
        break;
    }
    case 5: AddClick(AtPlace(ClientPlace())); break;
    default: hand_.AddKey(VK_MENU, 0); break;
    }
}

void Planner::PlanWhileButtonHeld() {
    switch (Pick({35, 40, 8, 3, 4, 4, 3, 2, 1})) {
    case 0: {
        Place to = RandomDropPlace();
        POINT target = RandomIn(to.rect);
        POINT from = hand_.LastPress();
        drive::ScreenToClient(hand_.Pointer(), &from);
        int n = 1 + Roll(4);
        for (int i = 1; i <= n; ++i)
            AddPointer(host::EventKind::MouseMove,
                       AtClient(POINT{from.x + (target.x - from.x) * i / n,
                                      from.y + (target.y - from.y) * i / n},
                                "towards " + to.name));
        break;
    }
    case 1: {
        Place to = RandomDropPlace();
        Aim at = AtPlace(to);
        AddPointer(host::EventKind::MouseMove, at);
        AddPointer(host::EventKind::ButtonUp, at);
        break;
    }
    case 2: AddPointer(host::EventKind::ButtonUp, AtScreen(hand_.LastPress())); break;
    case 3: {
        POINT p{hand_.LastPress().x + Roll(2 * JITTER + 1) - JITTER,
                hand_.LastPress().y + Roll(2 * JITTER + 1) - JITTER};
        AddPointer(host::EventKind::MouseMove, AtScreen(p));
        AddPointer(host::EventKind::ButtonUp, AtScreen(p));
        break;
    }
    case 4: hand_.AddReleaseOutside(); break;
    case 5: PlanMenuByKeyboard(); break;
    case 6: PlanStrayKey(); break;
    case 7: PlanResize(); break;
    default: hand_.AddWindowEvent(host::EventKind::Minimized, drive::Surface::Main); break;
    }
}

void Planner::PlanOnTable() {
    std::optional<inspect::WindowInfo> main = drive::MainWindow();
    if (main->minimized && Chance(70)) {
        hand_.AddWindowEvent(host::EventKind::Restored, drive::Surface::Main);
        return;
    }
    if (mood_ == Mood::LongGame && !longGameStarted_) {
        longGameStarted_ = true;
        PlanLongGameStart();
        return;
    }
    std::optional<inspect::WindowInfo> top = drive::TopWindow();
    bool otherOnTop = top && top->hwnd != main->hwnd;  // the help window
    switch (Pick({5600, 700, 1200, 400, 300, 80, otherOnTop ? 400 : 0, 200, 200, 200, 100, 3})) {
    case 0: PlanCardAction(); break;
    case 1: PlanScrollBar(); break;
    case 2: PlanMenuByMouse(); break;
    case 3: PlanMenuByKeyboard(); break;
    case 4: PlanResize(); break;
    case 5: hand_.AddWindowEvent(host::EventKind::Minimized, drive::Surface::Main); break;
    case 6: hand_.AddWindowEvent(host::EventKind::Close, drive::Surface::Top); break;
    case 7: PlanStrayKey(); break;
    case 8: AddClick(AtScreen(RandomScreenPoint())); break;
    case 9: AddPointer(host::EventKind::MouseMove, AtPlace(ClientPlace())); break;
    case 10: hand_.AddReleaseOutside(); break;
    default:
        if (mood_ == Mood::Mixed)
            hand_.AddWindowEvent(host::EventKind::Close, drive::Surface::Main);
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
    if ((!Visible(TopPlaceOfPile(move.from)) || !Visible(TopPlaceOfPile(move.to))) &&
        scrollPosition != 0) {
        // A player scrolls the columns back into sight first.
        hand_.AddThumbDrag(0);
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
    Aim at = AtClient(p, from.name);
    int legal = mood_ == Mood::LongGame ? 60 : 30;
    switch (Pick({45, 20, 6, 8, 5, 4, 2, legal})) {
    case 0: AddClick(at); break;
    case 1: AddDrag(from, RandomDropPlace()); break;
    case 2:
        AddClick(at);
        AddPointer(host::EventKind::ButtonDown, at);
        AddPointer(host::EventKind::ButtonUp, at);
        break;
    case 3:
        AddPointer(host::EventKind::MouseMove, at);
        AddPointer(host::EventKind::ButtonDown, at);
        break;
    case 4: {
        POINT q{p.x + Roll(2 * JITTER + 1) - JITTER, p.y + Roll(2 * JITTER + 1) - JITTER};
        AddPointer(host::EventKind::MouseMove, at);
        AddPointer(host::EventKind::ButtonDown, at);
        AddPointer(host::EventKind::ButtonUp, AtClient(q, from.name + " jittered"));
        break;
    }
    case 5: AddPointer(host::EventKind::MouseMove, at); break;
    case 6: AddPointer(host::EventKind::ButtonUp, at); break;
    default:
        if (!PlanLegalMove()) AddClick(AtPlace(StockPlace()));
        break;
    }
}

void Planner::PlanScrollBar() {
    auto part = [](inspect::ScrollPart which, const char* name) {
        return Aim{
            [which](POINT* p, std::string* error) { return drive::ScrollPoint(which, p, error); },
            name};
    };
    switch (Pick({25, 25, 10, 10, 20, 10})) {
    case 0: AddClick(part(inspect::ScrollPart::UpArrow, "scroll up arrow")); break;
    case 1: AddClick(part(inspect::ScrollPart::DownArrow, "scroll down arrow")); break;
    case 2: AddClick(part(inspect::ScrollPart::PageUp, "scroll shaft above")); break;
    case 3: AddClick(part(inspect::ScrollPart::PageDown, "scroll shaft below")); break;
    case 4: hand_.AddThumbDrag(Roll(THUMB_POSITIONS)); break;
    default: {
        Aim arrow = Chance(50) ? part(inspect::ScrollPart::DownArrow, "scroll down arrow held")
                               : part(inspect::ScrollPart::UpArrow, "scroll up arrow held");
        AddPointer(host::EventKind::MouseMove, arrow);
        AddPointer(host::EventKind::ButtonDown, arrow);
        AddPointer(host::EventKind::ButtonUp, arrow,
                   static_cast<uint32_t>(Roll(HELD_ARROW_MAX_MS)));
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
        {"Game", "New", IDM_NEW, 30},
        {"Game", "Restart", IDM_RESTART, 15},
        {"Game", "Save", IDM_SAVE, 60},
        {"Game", "Load", IDM_LOAD, 50},
        {"Game", "Variations", IDM_VARIATIONS, 25},
        {"Game", "Undo", IDM_UNDO, 250},
        {"Game", "reDo", IDM_REDO, 80},
        {"Game", "Exit", IDM_EXIT, 1},
        {"Information", "Help", IDM_HELP, 20},
        {"Information", "About", IDM_ABOUT, 20},
    };
    // In a long game nothing ends the game, and fewer moves are taken back.
    auto weight = [this](const Choice& c) {
        if (mood_ != Mood::LongGame) return c.weight;
        if (IsGameEnding(c.command) || c.command == IDM_EXIT) return 0;
        return c.command == IDM_UNDO ? c.weight / LONG_GAME_UNDO_SHARE : c.weight;
    };
    int total = 0;
    for (const Choice& c : choices)
        total += weight(c);
    int r = Roll(total);
    const Choice* chosen = &choices[0];
    for (const Choice& c : choices) {
        if (r < weight(c)) {
            chosen = &c;
            break;
        }
        r -= weight(c);
    }
    hand_.AddMenuByMouse(chosen->title, chosen->item, drive::LeftOpen::Stay);
}

void Planner::PlanMenuByKeyboard() {
    hand_.AddKey(Chance(70) ? 'G' : 'I', host::MOD_ALT);
    int arrows = Roll(6);
    for (int i = 0; i < arrows; ++i) {
        static const int keys[] = {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN,
                                   VK_UP,   VK_UP,   VK_LEFT, VK_RIGHT};
        hand_.AddKey(keys[Roll(8)], 0);
    }
    switch (Pick({75, 15, 10})) {
    case 0: AddMenuReturn(); break;
    case 1: hand_.AddKey(VK_ESCAPE, 0); break;
    default: {
        // Mnemonics of the items that neither end the game nor the program.
        static const int letters[] = {'S', 'U', 'D', 'H', 'A'};
        hand_.AddKey(letters[Roll(5)], 0);
        break;
    }
    }
}

// Client sizes across the three size classes, and now and then a tiny one.
void Planner::PlanResize() {
    constexpr int FRAME_W = 24,
                  FRAME_H = 46;  // a main window's frame, caption, menu bar and scroll bar
    int maxW = std::max(screenWidth_ - FRAME_W, 1), maxH = std::max(screenHeight_ - FRAME_H, 1);
    int w = 0, h = 0;
    switch (Pick({30, 30, 30, 10})) {
    case 0:
        w = 200 + Roll(376);
        h = 100 + Roll(180);
        break;  // small cards
    case 1:
        w = 576 + Roll(178);
        h = 280 + Roll(104);
        break;  // medium cards
    case 2:
        w = 754 + Roll(std::max(maxW - 754 + 1, 1));
        h = 384 + Roll(std::max(maxH - 384 + 1, 1));
        break;
    default:
        w = 1 + Roll(120);
        h = 1 + Roll(80);
        break;
    }
    w = std::min(w, maxW);
    h = std::min(h, maxH);
    hand_.AddResize(w, h);
}

// A long game is played with a foundation's top card free to come back down onto a column, which
// keeps moves coming once the stock is used up: the variation is switched on and a new game dealt.
void Planner::PlanLongGameStart() {
    hand_.AddMenuByMouse("Game", "Variations", drive::LeftOpen::Stay);
    hand_.Add([this](drive::Delivery*) {
        std::optional<inspect::WindowInfo> top = drive::TopWindow();
        HWND box =
            top && top->className == "dialog" ? GetDlgItem(top->hwnd, IDC_FROM_FOUNDATION) : 0;
        if (box == 0) return drive::Outcome::Failed;
        if (SendMessage(box, BM_GETCHECK, 0, 0) == 0)
            hand_.AddFirst(hand_.ClickSteps(
                [](POINT* p, std::string* error) {
                    return drive::ControlCentre(IDC_FROM_FOUNDATION, p, error);
                },
                "control " + std::to_string(IDC_FROM_FOUNDATION)));
        return drive::Outcome::Nothing;
    });
    hand_.AddControlClick(IDC_VARIATIONS_NEW);
}

void Planner::PlanStrayKey() {
    static const int keys[] = {VK_RETURN, VK_ESCAPE, VK_SPACE, VK_TAB, VK_F1,
                               VK_DELETE, VK_LEFT,   VK_DOWN,  'Z',    '7'};
    hand_.AddKey(keys[Roll(10)], Chance(20) ? host::MOD_SHIFT : 0u);
}

}  // namespace monkey
