// history.h: a snapshot of the table after every completed move, undo and redo over them, and the
// states of the Undo and Redo menu items.
#pragma once

#include <cstdint>

#include "model/table.h"
#include "platform/win.h"

constexpr int16_t HISTORY_CAPACITY = 400;  // moves past the 400th snapshot are not recorded
constexpr int HISTORY_RECORD_SIZE = 126;
constexpr int RECORD_LIST_BYTES = 116;       // bytes 0..115: the twelve lists and their filler
constexpr int RECORD_FOUNDATIONS = 116;      // bytes 116..123: the foundation tops
constexpr int RECORD_REDEAL_USED = 124;      // byte 124; byte 125 is reserved
constexpr DWORD HISTORY_BLOCK_SIZE = 50526;  // room for 401 records; only 0..399 are used
constexpr LPARAM UNDO_FROM_LOAD = 1;         // the lParam of the undo that a Load posts

// One snapshot: bytes 0..115 the lists of columns 0..9, stock and waste, each ended by NO_CARD;
// 116..123 the foundation tops; 124 redealUsed; 125 reserved, never written or read.
struct HistoryRecord {
    uint8_t bytes[HISTORY_RECORD_SIZE];
};

extern int16_t historyCount;   // records held: 0 until the first deal, then 1..400
extern HGLOBAL historyBuffer;  // one movable block of HISTORY_BLOCK_SIZE bytes, set by the start-up

// Invalidates what of the main window shows a difference between `before` and the table now.
typedef void (*ChangedTableShower)(HWND mainWindow, const TableState& before);

// The shell names the main window once it exists: its menu holds the Undo and Redo items, and after
// an undo or a redo `showChanged` invalidates what changed (without one, and after the undo a Load
// posts, the whole client area is repainted).
void SetHistoryWindow(HWND mainWindow, ChangedTableShower showChanged = nullptr);

// Reads a record's lists, foundation tops and redeal flag into the table (its deck order is left
// alone); reads bytes 0..124 only and never past byte 115 for the lists: a list that does not end
// there fills what it can and leaves the rest NO_CARD. Answers the number of bytes the lists take
// with their terminators, or -1 when one does not end within bytes 0..115 or a full pile's
// terminator is missing.
int16_t DecodeRecord(const uint8_t* record, TableState* table);

// Writes the table into record n and answers n + 1 (n unchanged when n >= 400); greys Redo.
int16_t PushSnapshot(int16_t n);
// Replaces the table, all but the deck order, by record n; never reads past byte 115 of the lists.
void RestoreSnapshot(int16_t n);
// Reads record n (0 <= n < historyCount) into `table` as RestoreSnapshot would, leaving the game's
// table alone; false when there is no such record.
bool ReadSnapshot(int16_t n, TableState* table);
// After every completed move: pushes a snapshot and enables Undo when the count becomes 2.
void RecordMove();
// After New and Restart: the dealt table becomes record 0; Undo and Redo greyed.
void ResetHistory();
// One step back; lParam is 0 from the menu, UNDO_FROM_LOAD from a Load.
void UndoMove(LPARAM lParam);
// One step forward after an undo.
void RedoMove();
