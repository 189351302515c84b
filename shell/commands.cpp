// commands.cpp: the menu commands of the main window and the common start of New and Restart.
#include "shell/commands.h"

#include "history/history.h"
#include "history/save_load.h"
#include "model/deal.h"
#include "model/score.h"
#include "model/game_number.h"
#include "resources/resource_ids.h"
#include "shell/dialogs.h"
#include "shell/hint.h"
#include "shell/extras_commands.h"
#include "shell/extras_mode.h"
#include "shell/game_line.h"
#include "shell/game_tally.h"
#include "shell/main_window.h"
#include "view/geometry.h"
#include "view/keyboard.h"
#include "view/pointer.h"

void StartGame(bool isNew) {
    HWND window = MainWindow();
    EndGameInHand(window);
    // The score is deliberately not set to 0: it runs on from game to game. Restart deals the same
    // deck order again (no reshuffle), so a restarted game is not scored.
    SetScoringMode(isNew ? SCORING_ON : SCORING_OFF);
    DealGame(isNew);
    scrollPosition = 0;
    SetScrollPos(window, SB_VERT, 0, TRUE);
    EnableMenuItem(GetMenu(window), IDM_RESTART, MF_BYCOMMAND | MF_ENABLED);
    // A card carried while New or Restart was chosen from the keyboard needs no putting back: the
    // deal has just placed all 104 cards anew. Only its picture is given back.
    ForgetCarriedCard();
    ResetHistory();
    InvalidateRect(window, nullptr, TRUE);
    ForgetHints();
    BeginCountedGame();
    if (ExtrasMode()) ShowDealVerdict();
}

void NameLoadedGame() {
    uint16_t game = 0;
    bool known = FindGameOfDeck(tableState.deckOrder, &game);
    SetTableGameNumber(known ? GameNumberKnown::Yes : GameNumberKnown::No, game);
    ForgetHints();
    ShowDealVerdict();
}

void DispatchCommand(HWND window, WPARAM command, LPARAM lParam) {
    // A card lifted from the keyboard goes back before every command, also one the program posts
    // itself, so that no command meets it; an unknown identifier still changes nothing.
    bool extrasCommand = ExtrasMode() && command >= IDM_EXTRAS_FIRST && command <= IDM_EXTRAS_LAST;
    if ((command >= IDM_EXIT && command <= IDM_REDO) || extrasCommand) PutBackLiftedCard(window);
    if (extrasCommand) {
        DispatchExtrasCommand(window, command);
        return;
    }
    switch (command) {
    case IDM_EXIT:
        // No question and no save: Exit ends the program at once, as closing the window does.
        DestroyWindow(window);
        break;
    case IDM_NEW: StartGame(true); break;
    case IDM_RESTART: StartGame(false); break;
    case IDM_ABOUT: RunDialog("ABOUTDLG", ABOUTDLG); break;
    case IDM_HELP:
        WinHelp(window, ExtrasMode() ? "extras.hlp" : "morvaine.hlp", HELP_INDEX, 0);
        break;
    // Undo, Redo, Save and Load can be chosen from the keyboard while the mouse button still
    // carries a card. The card goes back to its source first, as a refused drop would, so the
    // table they read or replace holds every card exactly once.
    case IDM_UNDO:
        PutBackCarriedCard(window);
        UndoMove(LOWORD(lParam));
        if (lParam == UNDO_FROM_LOAD && ExtrasMode()) {
            EndGameInHand(window);
            BeginCountedGame();
            NameLoadedGame();
        } else if (ExtrasMode()) {
            FollowUndoOrRedo();
        }
        break;
    case IDM_SAVE:
        PutBackCarriedCard(window);
        SaveGameCommand();
        break;
    case IDM_LOAD:
        PutBackCarriedCard(window);
        LoadGameCommand();
        break;
    case IDM_VARIATIONS:
        // The dialog posts its own New or Restart; its result is not needed here.
        RunDialog("OPTIONDLG", OPTIONDLG);
        break;
    case IDM_REDO:
        PutBackCarriedCard(window);
        RedoMove();
        if (ExtrasMode()) FollowUndoOrRedo();
        break;
    default: break;
    }
}
