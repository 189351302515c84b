// rules.h: which card may be taken, where it may go, the stock turn and the redeal.
#pragma once

#include <cstdint>

#include "model/table.h"

typedef uint8_t VariationFlags;
constexpr VariationFlags VAR_REUSE_ONCE = 1;       // one redeal of the waste per deal
constexpr VariationFlags VAR_FROM_FOUNDATION = 2;  // a foundation's top may go back to a column

// The variations in force for the whole run, until the Variations dialog or a Load changes them.
extern VariationFlags variationFlags;

// What a move operation did; every value but NONE and RETURNED is a completed move.
enum MoveOutcome : uint8_t {
    OUTCOME_NONE,
    OUTCOME_TURNED,
    OUTCOME_REDEALT,
    OUTCOME_TO_COLUMN,
    OUTCOME_FOUNDATION_TO_COLUMN,
    OUTCOME_TO_FOUNDATION,
    OUTCOME_RETURNED,
};

// Whether the card may go on the target, a column 0..9 or a foundation 10..17. Changes nothing.
bool CanPlace(CardCode card, PileId target);
// The pile a clicked card goes to: the foundations (only from a column or the waste), then the
// non-empty columns, then the empty ones, lowest id first, never the source; NO_PILE if none.
PileId FindDestination(CardCode card, PileId source);
// Lifts the top card of a column, the waste or (with VAR_FROM_FOUNDATION) a foundation out of the
// table; NO_CARD when the pile has nothing to give.
CardCode TakeCard(PileId source);
// Puts a taken card on the target if the rules allow it, otherwise back on its source.
MoveOutcome DropCard(CardCode card, PileId source, PileId target);
// Turns the stock's top card onto the waste, or redeals the waste once when the variation allows.
MoveOutcome TurnStock();
// True while VAR_REUSE_ONCE is set and this deal's redeal is unused.
bool RedealAvailable();
