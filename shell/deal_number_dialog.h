// deal_number_dialog.h: the Deal Game Number dialog of extras mode.
#pragma once

#include "platform/win.h"

// Asks for a game number; OK with a good one deals that game as a New does.
void RunDealNumberDialog();

BOOL DEALNUMDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
