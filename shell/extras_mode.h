// extras_mode.h: whether the program plays in extras mode, the choice kept in the settings file for
// the next start, and the way back to the classic program while it runs.
#pragma once

#include "platform/win.h"
#include "shell/command_line.h"

// The settings file's key that keeps extras mode on ([Extras] Mode=1). It is written only when a
// player turns extras mode on and taken away when the player turns it off, so a player who never
// turns it on finds the file exactly as the classic program leaves it.
constexpr const char* EXTRAS_SECTION = "Extras";
constexpr const char* EXTRAS_KEY = "Mode";

// Whether this run plays in extras mode; false (the classic program) unless chosen.
bool ExtrasMode();

// At start, before any window: --extras turns the mode on and keeps the choice, --classic turns it
// off and takes the kept choice away; without either the kept choice holds.
void ChooseExtrasMode(ExtrasChoice choice);

// The menu the main window is created with: EXTRASMENU in extras mode, 0 (the class's MAINMENU)
// otherwise.
HMENU ExtrasMenuForStart(HINSTANCE instance);

// The Classic Mode command: the kept choice goes, and the running program becomes the classic one
// at once: its menu bar, its status bar, its focus ring, its keys.
void TurnExtrasModeOff(HWND window);
