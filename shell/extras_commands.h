// extras_commands.h: what the items of the Extras menu do.
#pragma once

#include "platform/win.h"

// The state of Deal Winnable Games Only at start: on with --winnable.
void ChooseWinnableOnly(bool on);
// Sets the Extras menu's check marks and greyed items once the main window has its menu.
void InitExtrasMenu(HWND window);
// The handler of the Extras commands (IDM_EXTRAS_FIRST..IDM_EXTRAS_LAST); false for any other.
bool DispatchExtrasCommand(HWND window, WPARAM command);
