// statistics_dialog.h: extras mode's Statistics dialog and the confirmation of its Reset.
#pragma once

#include "platform/win.h"

// Shows the statistics of every variation setting; a damaged or unreadable file is said first.
void RunStatisticsDialog();

BOOL STATSDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL RESETDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
