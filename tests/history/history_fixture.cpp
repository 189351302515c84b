// history_fixture.cpp: the history block, a dealt game, recorded moves and the test's menu.
#include "tests/history/history_fixture.h"

#include <cstring>

#include "model/deal.h"
#include "model/rules.h"
#include "model/score.h"
#include "resources/resource_ids.h"
#include "tests/model/test_clock.h"

namespace {

// MF_END marks the last item of its own level: on the pop-up it closes the menu bar, on Redo it
// closes the pop-up. Both commands start greyed.
const MENUITEMTEMPLATE testMenu[] = {
    {MF_POPUP | MF_END, 0, "&Game"},
    {MF_GRAYED, IDM_UNDO, "&Undo"},
    {MF_GRAYED | MF_END, IDM_REDO, "re&Do"},
};

const RESOURCEENTRY testResources[] = {
    {RT_MENU, "TESTMENU", testMenu, sizeof testMenu},
};

LRESULT TestWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND mainWindow;
HWND statusBar;

void CreateTestWindows() {
    WNDCLASS wc = {};
    wc.lpfnWndProc = TestWindowProc;
    wc.lpszMenuName = "TestMenu";
    wc.lpszClassName = "HistoryTestClass";
    RegisterClass(&wc);
    mainWindow = CreateWindow("HistoryTestClass", "history", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0,
                              0, 0, nullptr);
    statusBar = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 250, 400, 20,
                             mainWindow, 0, 0, nullptr);
    ShowWindow(mainWindow, SW_SHOW);
}

}  // namespace

// The 1 is the number of entries in testResources and must grow with it.
const RESOURCETABLE programResources = {testResources, 1};

// The windows and the block are made once and shared by later calls; the block's contents, the
// flags, the clock and the deal are set afresh each time.
void StartGame(DWORD clock) {
    if (mainWindow == 0) {
        CreateTestWindows();
    }
    SetHistoryWindow(mainWindow);
    SetStatusBarWindow(statusBar);
    if (historyBuffer == 0) {
        historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    }
    auto* block = static_cast<uint8_t*>(GlobalLock(historyBuffer));
    // The pattern lets a test tell bytes the history never wrote from those it did.
    std::memset(block, BLOCK_PATTERN, HISTORY_BLOCK_SIZE);
    GlobalUnlock(historyBuffer);
    variationFlags = 0;
    SetCalendarClock(clock);
    DealGame(true);
    // This must follow the deal, since the reset stores the table as it stands in record 0.
    ResetHistory();
}

void MakeMove() {
    // The history cares only that the table changed: the stock is turned round and round.
    variationFlags = VAR_REUSE_ONCE;
    // With the stock empty the next turn is a redeal, allowed only once; clearing the flag lets
    // moves go on without end. From a 64-card stock, moves 1 to 64 turn cards and move 65 redeals.
    if (PileCount(PILE_STOCK) == 0) {
        tableState.redealUsed = 0;
    }
    TurnStock();
    RecordMove();
}

RecordBytes Record(int n) {
    RecordBytes bytes;
    auto* block = static_cast<const uint8_t*>(GlobalLock(historyBuffer));
    // The bytes are copied out while the block is locked, as its address holds only until the
    // unlock. The caller must keep n inside the block.
    std::memcpy(bytes.data(), block + n * HISTORY_RECORD_SIZE, HISTORY_RECORD_SIZE);
    GlobalUnlock(historyBuffer);
    return bytes;
}

void SetRecord(int n, const RecordBytes& bytes) {
    auto* block = static_cast<uint8_t*>(GlobalLock(historyBuffer));
    std::memcpy(block + n * HISTORY_RECORD_SIZE, bytes.data(), HISTORY_RECORD_SIZE);
    GlobalUnlock(historyBuffer);
}

bool MenuItemEnabled(UINT item) {
    HMENU menu = GetMenu(mainWindow);
    // EnableMenuItem returns the earlier state, so greying the item reads it and the second call
    // restores it.
    BOOL previous = EnableMenuItem(menu, item, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(menu, item, MF_BYCOMMAND | static_cast<UINT>(previous));
    return previous == MF_ENABLED;
}

HWND TestMainWindow() {
    return mainWindow;
}

HWND TestStatusBar() {
    return statusBar;
}
