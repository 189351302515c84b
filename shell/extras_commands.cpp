// extras_commands.cpp: the Extras menu's commands: a chosen game, winnable games only, the
// statistics, and the way back to the classic program.
#include "shell/extras_commands.h"

#include "model/game_number.h"
#include "resources/resource_ids.h"
#include "resources/won_games.h"
#include "shell/deal_number_dialog.h"
#include "shell/extras_mode.h"
#include "shell/hint.h"
#include "shell/safe_home.h"
#include "shell/main_window.h"
#include "shell/statistics_dialog.h"

namespace {

bool winnableOnly = false;

void ShowWinnableOnly(HWND window) {
    HMENU menu = GetMenu(window);
    CheckMenuItem(menu, IDM_DEAL_WINNABLE, MF_BYCOMMAND | (winnableOnly ? MF_CHECKED : 0));
    // A build without the atlas knows no winnable game to deal.
    EnableMenuItem(menu, IDM_DEAL_WINNABLE,
                   MF_BYCOMMAND | (WON_GAME_COUNT == 0 ? MF_GRAYED : MF_ENABLED));
}

// Exactly what --winnable does: every New from now on deals a game the atlas records as won, the
// first at or after the clock's; a game chosen for the next deal is still dealt first.
void ToggleWinnableOnly(HWND window) {
    if (WON_GAME_COUNT == 0) return;
    winnableOnly = !winnableOnly;
    DealOnlyWinnable(winnableOnly ? WON_GAMES : nullptr);
    ShowWinnableOnly(window);
}

// Send Safe Cards Home turned on sends what is safe at once, each card as a move of its own.
void ToggleSafeCardsHome(HWND window) {
    SetSafeCardsGoHome(!SafeCardsGoHome());
    CheckMenuItem(GetMenu(window), IDM_SAFE_CARDS_HOME,
                  MF_BYCOMMAND | (SafeCardsGoHome() ? MF_CHECKED : MF_UNCHECKED));
    SendSafeCardsHome(window);
}

}  // namespace

void ChooseWinnableOnly(bool on) {
    winnableOnly = on && WON_GAME_COUNT != 0;
}

void InitExtrasMenu(HWND window) {
    ShowWinnableOnly(window);
}

bool DispatchExtrasCommand(HWND window, WPARAM command) {
    switch (command) {
    case IDM_DEAL_NUMBER: RunDealNumberDialog(); return true;
    case IDM_DEAL_WINNABLE: ToggleWinnableOnly(window); return true;
    case IDM_STATISTICS: RunStatisticsDialog(); return true;
    case IDM_CLASSIC_MODE: TurnExtrasModeOff(window); return true;
    case IDM_HINT: GiveHint(window); return true;
    case IDM_UNDO_TO_WINNABLE: UndoToWinnable(window); return true;
    case IDM_SAFE_CARDS_HOME: ToggleSafeCardsHome(window); return true;
    default: return false;
    }
}
