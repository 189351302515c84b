// table_check.h: the table's invariant, checked from outside the game after every message.
#pragma once

#include <string>

#include "model/table.h"

namespace monkey {

// Checks that every slot and foundation top holds a code 0..51 or NO_CARD, that every pile is
// filled from slot 0 without gaps, that the stock and waste hold at most 64 cards between them,
// that the deck order holds each code twice, and that the piles (a foundation counting its top's
// rank + 1) together with `carried` (NO_CARD when nothing is carried) hold each code exactly twice.
// Answers "" when all holds, otherwise what is wrong.
std::string CheckTable(const TableState& table, CardCode carried);

}  // namespace monkey
