// monitor.cpp: the monkey's checks and tallies.
#include "tools/monkey/monitor.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "history/history.h"
#include "model/table.h"
#include "platform/inspect.h"
#include "resources/resource_ids.h"
#include "tools/drive/targets.h"
#include "tools/monkey/event_log.h"
#include "tools/monkey/proc_watch.h"
#include "tools/monkey/resource_check.h"
#include "tools/monkey/table_check.h"
#include "tools/monkey/windows.h"
#include "view/geometry.h"
#include "view/pointer.h"

namespace monkey {

namespace {

// A program that handles this many messages of its main window without once waiting for input is
// taken to be caught in a loop.
constexpr uint64_t MESSAGES_WITHOUT_WAIT_LIMIT = 1000000;

struct Watch {
    Tallies tallies;
    TableState lastRest{};  // the table the last time nothing was carried
    bool haveRest = false;
    bool carriedBefore = false;  // a card was carried when the current message came
    SizeClass sizeBefore = SIZE_SMALL;
    int16_t historyAtLastIdle = 0;
    uint64_t messagesSinceIdle = 0;
    HWND lastBox = 0;
    std::set<std::string> otherBoxTexts;
};

Watch watch;

// A game is dealt in the program running now: the history block exists from the start-up to the
// window's end, and the count is 0 until the first deal.
bool Dealt() {
    return historyBuffer != 0 && historyCount > 0;
}

// The window has gone, or is going: its end gives back a carried card's picture without putting the
// card back, and the table no longer matters.
bool Ended(HWND window) {
    return inspect::WindowEnding(window);
}

int Filled(const CardCode* slots, int size) {
    int n = 0;
    while (n < size && slots[n] != NO_CARD)
        ++n;
    return n;
}

int FoundationCards(const TableState& t) {
    int n = 0;
    for (CardCode top : t.foundationTop)
        if (top != NO_CARD) n += CardRank(top) + 1;
    return n;
}

bool SameLayout(const TableState& a, const TableState& b) {
    return std::memcmp(a.tableau, b.tableau, sizeof a.tableau) == 0 &&
           std::memcmp(a.stock, b.stock, sizeof a.stock) == 0 &&
           std::memcmp(a.waste, b.waste, sizeof a.waste) == 0 &&
           std::memcmp(a.foundationTop, b.foundationTop, sizeof a.foundationTop) == 0 &&
           a.redealUsed == b.redealUsed;
}

bool AllKings(const TableState& t) {
    for (CardCode top : t.foundationTop)
        if (top == NO_CARD || CardRank(top) != RANK_KING) return false;
    return true;
}

// The table and the drag state: every card in one place, and a picture held exactly while a card
// is.
void CheckTableNow(const char* when) {
    const DragState& drag = CurrentDrag();
    std::string error = CheckTable(tableState, drag.card);
    if (error.empty() && drag.card != NO_CARD && drag.image == 0)
        error = "a card is carried without its picture";
    if (error.empty() && drag.card == NO_CARD && drag.image != 0)
        error = "a picture is held with no card carried";
    if (error.empty() && drag.card != NO_CARD && !IsColumn(drag.source) &&
        !IsFoundation(drag.source) && drag.source != PILE_WASTE)
        error = "a card is carried from pile " + std::to_string(drag.source);
    if (!error.empty()) Fail(std::string(when) + ": " + error);
}

// A change of the table by the pointer, from the last table with nothing carried to this one.
void TallyPointerChange(const TableState& before, const TableState& now) {
    Tallies& t = watch.tallies;
    int stockBefore = Filled(before.stock, PILE_SLOTS), stockNow = Filled(now.stock, PILE_SLOTS);
    int wasteBefore = Filled(before.waste, PILE_SLOTS), wasteNow = Filled(now.waste, PILE_SLOTS);
    if (stockNow == stockBefore - 1 && wasteNow == wasteBefore + 1) {
        ++t.stockTurns;
    } else if (stockNow > stockBefore) {
        ++t.redeals;
    } else {
        ++t.cardMoves;
        if (FoundationCards(now) > FoundationCards(before)) ++t.toFoundation;
    }
}

void TallyCommand(WPARAM command, LPARAM lParam, bool changed) {
    Tallies& t = watch.tallies;
    switch (command) {
    case IDM_UNDO:
        if (LOWORD(lParam) == UNDO_FROM_LOAD)
            ++t.loads;
        else if (changed)
            ++t.undos;
        break;
    case IDM_REDO:
        if (changed) ++t.redos;
        break;
    case IDM_NEW: ++t.newGames; break;
    case IDM_RESTART: ++t.restarts; break;
    default: break;
    }
}

// How far the games have gone: the history, the waste and the columns at their longest. Read while
// the program waits, since a load holds one record more than it loaded until its posted undo.
void TallyReach() {
    Tallies& t = watch.tallies;
    if (historyCount == HISTORY_CAPACITY && watch.historyAtLastIdle < HISTORY_CAPACITY)
        ++t.historyFull;
    watch.historyAtLastIdle = historyCount;
    t.longestHistory = std::max<int>(t.longestHistory, historyCount);
    t.largestWaste = std::max<int>(t.largestWaste, PileCount(PILE_WASTE));
    for (int16_t c = 0; c < COLUMN_COUNT; ++c)
        t.longestColumn = std::max<int>(t.longestColumn, PileCount(c));
}

void BeforeMessage(HWND, UINT, WPARAM, LPARAM) {
    watch.carriedBefore = CurrentDrag().card != NO_CARD;
    watch.sizeBefore = currentSizeClass;
}

void AfterMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Dealt() || Ended(window)) return;
    if (++watch.messagesSinceIdle > MESSAGES_WITHOUT_WAIT_LIMIT)
        Fail("the main window handled " + std::to_string(MESSAGES_WITHOUT_WAIT_LIMIT) +
             " messages without the program once waiting for input");
    ++watch.tallies.messagesChecked;
    CheckTableNow(("after message " + std::to_string(message)).c_str());
    if (message == WM_SIZE && currentSizeClass != watch.sizeBefore)
        ++watch.tallies.sizeClassChanges;
    if (CurrentDrag().card != NO_CARD) return;  // a drag under way is judged when it ends

    bool changed = watch.haveRest && !SameLayout(watch.lastRest, tableState);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        if (changed)
            TallyPointerChange(watch.lastRest, tableState);
        else if (watch.carriedBefore)
            ++watch.tallies.putBack;
        break;
    case WM_COMMAND: TallyCommand(wParam, lParam, changed); break;
    default: break;
    }
    if (AllKings(tableState) && !(watch.haveRest && AllKings(watch.lastRest))) ++watch.tallies.wins;
    watch.lastRest = tableState;
    watch.haveRest = true;
}

void TallyMessageBox(const inspect::WindowInfo& box) {
    std::string text = MessageBoxText(box);
    if (box.title == "FATAL ERROR") Fail("the program gave up: \"" + text + "\"");
    Tallies& t = watch.tallies;
    if (text == "File Saved Sucessfully.")
        ++t.saves;
    else if (text == "Error writing file! Game NOT saved.")
        ++t.saveErrors;
    else if (text == "Fail to open file.")
        ++t.openErrors;
    else if (text == "Data read error.")
        ++t.readErrors;
    else {
        ++t.otherBoxes;
        watch.otherBoxTexts.insert("'" + box.title + "': " + text);
    }
}

}  // namespace

void StartMonitor() {
    watch = Watch{};
}

void CheckAtIdle() {
    WatchMainWindow(MessageHooks{BeforeMessage, AfterMessage});
    watch.messagesSinceIdle = 0;

    std::optional<inspect::WindowInfo> top = drive::TopWindow();
    HWND box = top && top->className == "messagebox" ? top->hwnd : 0;
    if (box != 0 && box != watch.lastBox) TallyMessageBox(*top);
    watch.lastBox = box;

    if (!drive::MainWindow() || !Dealt()) {
        std::string error = CompareResources(inspect::Resources(), ExpectedWithoutGame());
        if (!error.empty()) Fail("before the first deal: " + error);
        return;
    }
    ++watch.tallies.idleChecks;
    CheckTableNow("at an idle moment");
    TallyReach();
    std::string error =
        CompareResources(inspect::Resources(), ExpectedWhileWaiting(CurrentDrag().card != NO_CARD));
    if (!error.empty()) Fail("while waiting for input: " + error);
}

void CheckAfterEnd() {
    std::vector<inspect::WindowInfo> left = inspect::Windows();
    if (!left.empty()) {
        std::string names;
        for (const inspect::WindowInfo& w : left)
            names += " '" + w.title + "' (" + w.className + ")";
        Fail("the program ended with windows left:" + names);
    }
    inspect::ResourceCounts live = inspect::Resources();
    std::string error = CompareResources(live, ExpectedWithoutGame());
    if (error.empty() && live.menus != 0) error = std::to_string(live.menus) + " menus left";
    if (!error.empty()) Fail("after the program ended: " + error);
    // The next start deals afresh; a table left from this program is no rest to compare with.
    watch.haveRest = false;
    watch.lastBox = 0;
}

const Tallies& RunTallies() {
    return watch.tallies;
}
std::vector<std::string> OtherMessageBoxes() {
    return std::vector<std::string>(watch.otherBoxTexts.begin(), watch.otherBoxTexts.end());
}
Tallies& MutableTallies() {
    return watch.tallies;
}

}  // namespace monkey
