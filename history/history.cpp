// history.cpp: a snapshot of the table after every completed move, undo and redo over them, and the
// states of the Undo and Redo menu items.
#include "history/history.h"

#include "model/score.h"
#include "resources/resource_ids.h"

int16_t historyCount;
HGLOBAL historyBuffer;

namespace {

HWND mainWindow;  // 0 until the shell names it; until then no menu is set and nothing repainted
ChangedTableShower showChangedTable = nullptr;

void SetMenuItem(UINT item, UINT state) {
    if (mainWindow == 0) {
        return;
    }
    HMENU menu = GetMenu(mainWindow);
    if (menu != 0) {
        EnableMenuItem(menu, item, MF_BYCOMMAND | state);
    }
}

// Shows the table after a step from `before`: only what changed where the shell said how to find
// it, else the whole client area; the whole also for no `before` (a loaded game replaces it all).
void RepaintTable(const TableState* before) {
    if (mainWindow == 0) {
        return;
    }
    if (before != nullptr && showChangedTable != nullptr) {
        showChangedTable(mainWindow, *before);
    } else {
        InvalidateRect(mainWindow, nullptr, TRUE);
    }
}

// The record's bytes inside the locked history block, or nullptr when n names no record or the
// block cannot be locked. Only records 0..399 are ever written or read.
uint8_t* LockRecord(int16_t n) {
    if (n < 0 || n >= HISTORY_CAPACITY || historyBuffer == 0) {
        return nullptr;
    }
    auto* block = static_cast<uint8_t*>(GlobalLock(historyBuffer));
    return block == nullptr ? nullptr : block + n * HISTORY_RECORD_SIZE;
}

// Writes one pile's cards and its NO_CARD terminator from byte p on; the terminator follows a full
// pile too. Never writes past the lists' bytes.
void EncodeList(const CardCode* slots, int capacity, uint8_t* record, int* p) {
    for (int s = 0; s < capacity && *p < RECORD_LIST_BYTES; ++s) {
        record[(*p)++] = slots[s];
        if (slots[s] == NO_CARD) {
            return;
        }
    }
    if (*p < RECORD_LIST_BYTES) {
        record[(*p)++] = NO_CARD;
    }
}

// Reads one pile's list from byte p on into its slots; false when the list does not end within the
// lists' bytes, or a full pile is not followed by its terminator.
bool DecodeList(const uint8_t* record, int* p, CardCode* slots, int capacity) {
    int s = 0;
    bool ended = false;
    while (s < capacity && *p < RECORD_LIST_BYTES) {
        CardCode card = record[(*p)++];
        if (card == NO_CARD) {
            ended = true;
            break;
        }
        slots[s++] = card;
    }
    if (!ended && s == capacity && *p < RECORD_LIST_BYTES) {
        // A full pile: step past its terminator.
        ended = record[(*p)++] == NO_CARD;
    }
    for (int rest = s; rest < capacity; ++rest) {
        slots[rest] = NO_CARD;
    }
    return ended;
}

}  // namespace

void SetHistoryWindow(HWND window, ChangedTableShower showChanged) {
    mainWindow = window;
    showChangedTable = showChanged;
}

int16_t DecodeRecord(const uint8_t* record, TableState* table) {
    int p = 0;
    bool whole = true;
    for (auto& column : table->tableau) {
        whole = DecodeList(record, &p, column, COLUMN_SLOTS) && whole;
    }
    whole = DecodeList(record, &p, table->stock, PILE_SLOTS) && whole;
    whole = DecodeList(record, &p, table->waste, PILE_SLOTS) && whole;
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        table->foundationTop[f] = record[RECORD_FOUNDATIONS + f];
    }
    table->redealUsed = record[RECORD_REDEAL_USED];
    return static_cast<int16_t>(whole ? p : -1);
}

int16_t PushSnapshot(int16_t n) {
    uint8_t* record = LockRecord(n);
    if (record != nullptr) {
        int p = 0;
        for (const auto& column : tableState.tableau) {
            EncodeList(column, COLUMN_SLOTS, record, &p);
        }
        EncodeList(tableState.stock, PILE_SLOTS, record, &p);
        EncodeList(tableState.waste, PILE_SLOTS, record, &p);
        for (; p < RECORD_LIST_BYTES; ++p) {
            record[p] = NO_CARD;
        }
        for (int f = 0; f < FOUNDATION_COUNT; ++f) {
            record[RECORD_FOUNDATIONS + f] = tableState.foundationTop[f];
        }
        record[RECORD_REDEAL_USED] = tableState.redealUsed;
        // Byte 125 is reserved: it keeps whatever the block held there.
        GlobalUnlock(historyBuffer);
        ++n;
    }
    // A full history records no more moves; the table on the screen runs ahead of record 399.
    SetMenuItem(IDM_REDO, MF_GRAYED);
    return n;
}

void RestoreSnapshot(int16_t n) {
    const uint8_t* record = LockRecord(n);
    if (record == nullptr) {
        return;
    }
    DecodeRecord(record, &tableState);
    GlobalUnlock(historyBuffer);
}

bool ReadSnapshot(int16_t n, TableState* table) {
    if (n < 0 || n >= historyCount) return false;
    const uint8_t* record = LockRecord(n);
    if (record == nullptr) return false;
    DecodeRecord(record, table);
    GlobalUnlock(historyBuffer);
    return true;
}

void RecordMove() {
    historyCount = PushSnapshot(historyCount);
    if (historyCount == 2) {
        SetMenuItem(IDM_UNDO, MF_ENABLED);
    }
}

void ResetHistory() {
    historyCount = 0;
    historyCount = PushSnapshot(0);
    SetMenuItem(IDM_UNDO, MF_GRAYED);
    SetMenuItem(IDM_REDO, MF_GRAYED);
}

void UndoMove(LPARAM lParam) {
    // Undo is greyed below two records: there is no table before the current one to go back to.
    if (historyCount < 2) {
        return;
    }
    TableState before = tableState;
    // An undone game is no longer scored; the score keeps its value.
    SetScoringMode(SCORING_OFF);
    historyCount = static_cast<int16_t>(historyCount - 2);
    RestoreSnapshot(historyCount);
    SetMenuItem(IDM_UNDO, historyCount == 0 ? MF_GRAYED : MF_ENABLED);
    ++historyCount;
    if (lParam == UNDO_FROM_LOAD) {
        SetMenuItem(IDM_REDO, MF_GRAYED);
    } else if (historyCount < HISTORY_CAPACITY) {
        SetMenuItem(IDM_REDO, MF_ENABLED);
    }
    RepaintTable(lParam == UNDO_FROM_LOAD ? nullptr : &before);
}

void RedoMove() {
    // Redo brings back record historyCount, which exists only below the capacity.
    if (historyCount < 1 || historyCount >= HISTORY_CAPACITY) {
        return;
    }
    TableState before = tableState;
    RestoreSnapshot(historyCount);
    ++historyCount;
    SetMenuItem(IDM_REDO, MF_GRAYED);
    SetMenuItem(IDM_UNDO, MF_ENABLED);
    RepaintTable(&before);
}
