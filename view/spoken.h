// spoken.h: what keyboard play has a screen reader say: the place the focus stands on with its top
// card ("column 3, Seven of Spades"), a card lifted or put back, and each move made or refused.
#pragma once

#include "model/table.h"
#include "platform/win.h"
#include "view/keyboard.h"

// Room for the longest sentence, "Queen of Diamonds turned onto the waste, 63 left in the stock".
constexpr int SPOKEN_SIZE = 96;

// A card's name, "Seven of Spades".
void CardName(CardCode card, char out[SPOKEN_SIZE]);
// A place and what lies on it: "column 3, Seven of Spades", "foundation 1, empty", "stock, 64
// cards", "waste, Ace of Hearts".
void PlaceSaid(PileId place, char out[SPOKEN_SIZE]);
// What one play key did, from the table and the keyboard play before it to those of now; empty
// when there is nothing to say.
void KeySaid(WPARAM key, const TableState& before, const KeyboardPlay& playBefore,
             const KeyboardPlay& play, char out[SPOKEN_SIZE]);
