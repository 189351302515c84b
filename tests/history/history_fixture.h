// history_fixture.h: the history block, a dealt game, moves that are recorded, and the menu that
// holds Undo and Redo, for the history's and the saved game's tests.
#pragma once

#include <array>
#include <vector>

#include "history/history.h"
#include "resources/resource_ids.h"

using RecordBytes = std::array<uint8_t, HISTORY_RECORD_SIZE>;

constexpr uint8_t BLOCK_PATTERN = 0xA5;  // what the history block holds before anything is written

// Allocates the history block once, fills it with BLOCK_PATTERN, names the test's main window to
// the history and the score, and deals a game from the clock value with the history reset.
void StartGame(DWORD clock);
// Makes one completed move (a turn of the stock, or a redeal) and records it.
void MakeMove();
// A copy of record n of the history block.
RecordBytes Record(int n);
// Writes bytes over record n of the history block.
void SetRecord(int n, const RecordBytes& bytes);
// True when the item of the test window's menu is enabled; the state is read and put back.
bool MenuItemEnabled(UINT item);
// The test's main window: it has a menu with Undo and Redo, and a status bar child.
HWND TestMainWindow();
HWND TestStatusBar();
