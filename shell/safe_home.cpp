// safe_home.cpp: the cards sent home by themselves. A card is safe when the two cards of its suit
// one rank lower are home: no card left on the table can ever be laid on it.
#include "shell/safe_home.h"

#include "solver/safe_rule.h"
#include "view/pointer.h"

namespace {

bool safeCardsGoHome = false;

int CountOn(const CardCode* slots, int capacity) {
    int n = 0;
    while (n < capacity && slots[n] != NO_CARD)
        ++n;
    return n;
}

bool Takes(CardCode top, CardCode card) {
    if (top == NO_CARD) return CardRank(card) == RANK_ACE;
    return CardSuit(top) == CardSuit(card) && CardRank(top) + 1 == CardRank(card);
}

}  // namespace

bool SafeCardsGoHome() {
    return safeCardsGoHome;
}

void SetSafeCardsGoHome(bool on) {
    safeCardsGoHome = on;
}

bool NextSafeCard(const TableState& table, PileId* source, PileId* foundation) {
    for (int pile = 0; pile <= COLUMN_COUNT; ++pile) {
        bool waste = pile == COLUMN_COUNT;
        const CardCode* slots = waste ? table.waste : table.tableau[pile];
        int n = CountOn(slots, waste ? PILE_SLOTS : COLUMN_SLOTS);
        if (n == 0 || !solver::SafeToSendHome(table.foundationTop, slots[n - 1])) continue;
        for (int f = 0; f < FOUNDATION_COUNT; ++f) {
            if (!Takes(table.foundationTop[f], slots[n - 1])) continue;
            *source = waste ? PILE_WASTE : static_cast<PileId>(pile);
            *foundation = static_cast<PileId>(FIRST_FOUNDATION + f);
            return true;
        }
    }
    return false;
}

void SendSafeCardsHome(HWND window) {
    // The moves below complete moves themselves, which would call this again: one loop does all.
    static bool sending = false;
    if (!safeCardsGoHome || sending) return;
    sending = true;
    PileId source, foundation;
    // Each round sends a card up; the bound only guards against a rule that would refuse one.
    for (int sent = 0; sent < DECK_SIZE && CurrentDrag().card == NO_CARD &&
                       NextSafeCard(tableState, &source, &foundation);
         ++sent) {
        PressPlace(window, source);
        ReleaseOver(window, foundation, RELEASE_DRAG);
    }
    sending = false;
}
