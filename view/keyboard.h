// keyboard.h: playing from the keyboard in the main window. A focus stands on one place of the
// table and is moved with the arrows, Home and End; Space or Return turns the stock, Space lifts a
// card and drops it on another place, Return sends a card where a click would, Escape puts a lifted
// card back. Every move is made by the pointer's own procedures, so the rules, the score, the
// history and the repainting cannot tell the two apart.
#pragma once

#include "model/table.h"
#include "platform/win.h"

struct KeyboardPlay {
    PileId focus;   // the place the focus stands on: a column, a foundation, the stock or the waste
    bool shown;     // the ring is drawn: from a play key until the next press of the pointer
    PileId lifted;  // the pile whose top card is lifted, NO_PILE when none; the card stays in it
};

// The keyboard play as it stands, for painting and reading.
const KeyboardPlay& CurrentKeyboardPlay();

// The state at start-up: the focus on the stock and hidden, nothing lifted.
void ResetKeyboardPlay();
// WM_KEYDOWN of the main window, with the message's key state `flags`: a play key (the arrows,
// Home, End, Space, Return, Escape) shows the focus and acts; every other key is left alone, and
// all of them while the pointer carries a card. A key held down repeats here only when its first
// press was the main window's: Return held from a dialog or a menu that it closed makes no move.
void HandleKey(HWND window, WPARAM key, LPARAM flags);
// WM_KEYUP of the main window: the key's next repeats are no longer its own.
void KeyReleased(WPARAM key);
// The main window lost the keyboard, or a menu of it took the keys: the keys held now were
// pressed elsewhere.
void ForgetKeysPressed();
// A press of the pointer on the window, on the table or on its frame: a lifted card goes back and
// the ring goes away. Nothing at all when neither shows, so pointer play is painted as ever.
void LeaveKeyboardPlay(HWND window);
// Puts a lifted card back, for a menu or a command that would otherwise meet it; the focus stays.
void PutBackLiftedCard(HWND window);
// Shows a move for the player to make or leave: the source's top card lifted (nothing for the
// stock) and the focus on the target (on the stock for a stock click), brought into sight. Space
// then makes the move, Escape puts the card back. Nothing while the pointer carries a card or when
// the card may not be taken.
void OfferMove(HWND window, PileId source, PileId target);
