// move_words.h: a move of the game told in the words of the cards it moves, as a hint says it.
#pragma once

#include <string>

#include "model/table.h"

// "the Seven of Spades".
std::string CardWords(CardCode card);

// The move from `source` to `target` on `table`, before it is made: "Turn the stock", "Turn the
// waste back into the stock", "Send the Ace of Hearts home", "Move the Seven of Spades from
// column 10 onto the Eight of Spades", "Move the Seven of Spades from the waste to the empty
// column 4". Columns are numbered from 1, left to right, as the player sees them. The short wording
// leaves out where the card comes from ("Move the Seven of Spades onto the Eight of Spades"), for a
// line too narrow for the whole: the lifted card shows it.
enum class Wording { Whole, Short };
std::string MoveWords(const TableState& table, PileId source, PileId target,
                      Wording wording = Wording::Whole);
