// safe_rule.h: when a card can go home without losing anything: the rule the search plays at once
// and the game's Send Safe Cards Home follows.
#pragma once

#include "model/table.h"

namespace solver {

// An Ace, or a card both of whose possible helpers on the tableau (the two of its suit one rank
// lower) are home already, given the eight foundations' top cards.
inline bool SafeToSendHome(const CardCode (&foundationTop)[FOUNDATION_COUNT], CardCode card) {
    if (CardRank(card) == RANK_ACE) return true;
    int lowerHome = 0;
    for (CardCode top : foundationTop)
        if (top != NO_CARD && CardSuit(top) == CardSuit(card) &&
            CardRank(top) >= CardRank(card) - 1)
            ++lowerHome;
    return lowerHome == 2;
}

}  // namespace solver
