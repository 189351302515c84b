// safe_home.h: Send Safe Cards Home: after each move, the cards that can no longer help on the
// table go up to the foundations by themselves, each as a move of its own.
#pragma once

#include "model/table.h"
#include "platform/win.h"

// Whether Send Safe Cards Home is on (off at start; extras mode's menu item turns it on and off).
bool SafeCardsGoHome();
void SetSafeCardsGoHome(bool on);

// The next card that goes up by itself from `table`: the top card of a column (left to right),
// then of the waste, that a foundation takes and that no card on the table can use any more: an
// Ace, or a card both of whose copies of the rank below are home already. The foundation is the
// lowest that takes it, as a click chooses. False when there is none.
bool NextSafeCard(const TableState& table, PileId* source, PileId* foundation);

// With the item on, sends every safe card of the table home through the pointer's own
// procedures, so that each one is scored and recorded for Undo as the player's own move would be.
void SendSafeCardsHome(HWND window);
