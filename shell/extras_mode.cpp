// extras_mode.cpp: extras mode on or off, kept in the settings file, and the switch back to the
// classic program.
#include "shell/extras_mode.h"

#include "resources/resource_ids.h"
#include "shell/dialogs.h"
#include "shell/game_line.h"
#include "shell/game_tally.h"
#include "shell/hint.h"
#include "shell/main_window.h"
#include "shell/safe_home.h"
#include "view/focus.h"
#include "view/pointer.h"

namespace {

bool extrasMode = false;

bool KeptChoice() {
    return GetPrivateProfileInt(EXTRAS_SECTION, EXTRAS_KEY, 0, INI_FILE) != 0;
}

// The section goes whole: it holds nothing but the choice. Only a file that holds the key is
// rewritten, so turning off what was never on leaves no file behind.
void ForgetChoice() {
    if (KeptChoice()) WritePrivateProfileString(EXTRAS_SECTION, nullptr, nullptr, INI_FILE);
}

// What extras mode follows every move with: the statistics see it first, then the hints, whose
// cards sent home are moves followed in their turn.
void FollowExtrasMove(HWND window) {
    FollowMoveForStatistics(window);
    FollowMove(window);
}

// The parts of the running program that differ between the modes and are not the menu bar.
void ApplyMode() {
    SetFocusRingStyle(extrasMode ? FOCUS_RING_BOLD : FOCUS_RING_DOTTED);
    SetMoveFollower(extrasMode ? FollowExtrasMove : nullptr);
    if (!extrasMode) SetSafeCardsGoHome(false);
}

}  // namespace

bool ExtrasMode() {
    return extrasMode;
}

void ChooseExtrasMode(ExtrasChoice choice) {
    switch (choice) {
    case ExtrasChoice::On:
        extrasMode = true;
        if (!KeptChoice()) WritePrivateProfileString(EXTRAS_SECTION, EXTRAS_KEY, "1", INI_FILE);
        break;
    case ExtrasChoice::Off:
        extrasMode = false;
        ForgetChoice();
        break;
    case ExtrasChoice::Kept: extrasMode = KeptChoice(); break;
    }
    ApplyMode();
}

HMENU ExtrasMenuForStart(HINSTANCE instance) {
    return extrasMode ? LoadMenu(instance, "ExtrasMenu") : 0;
}

void TurnExtrasModeOff(HWND window) {
    if (!extrasMode) return;
    extrasMode = false;
    ForgetChoice();
    ApplyMode();
    // The classic menu takes the place of the extras one, with the same items greyed.
    HMENU extras = GetMenu(window);
    HMENU classic = LoadMenu(ProgramInstance(), "MainMenu");
    if (classic != 0) {
        static const UINT FOLLOWED[] = {IDM_RESTART, IDM_UNDO, IDM_REDO};
        for (UINT id : FOLLOWED) {
            BOOL state = EnableMenuItem(extras, id, MF_BYCOMMAND | MF_ENABLED);
            EnableMenuItem(classic, id, MF_BYCOMMAND | (state & MF_GRAYED));
        }
        SetMenu(window, classic);
        DestroyMenu(extras);
    }
    RemoveGameLine(window);
    PlaceStatusBar(window);
    InvalidateRect(window, nullptr, TRUE);
}
