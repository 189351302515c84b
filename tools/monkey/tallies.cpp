// tallies.cpp: the run's report line.
#include "tools/monkey/tallies.h"

namespace monkey {

void PrintTallies(std::FILE* out, const char* label, const Tallies& t) {
    auto n = [](uint64_t v) { return static_cast<unsigned long long>(v); };
    std::fprintf(
        out,
        "%s: starts %llu, turns %llu, redeals %llu, card moves %llu (to foundations %llu), put "
        "back %llu, "
        "undos %llu, redos %llu, new %llu, restarts %llu, saves %llu (errors %llu), loads %llu "
        "(cannot open %llu, no saved game %llu), other boxes %llu, resizes %llu (size class "
        "changes %llu), minimises %llu, "
        "wins %llu; history full %llu times, longest history %d, largest waste %d, longest column "
        "%d; "
        "checks after messages %llu, at idle %llu\n",
        label, n(t.programStarts), n(t.stockTurns), n(t.redeals), n(t.cardMoves), n(t.toFoundation),
        n(t.putBack), n(t.undos), n(t.redos), n(t.newGames), n(t.restarts), n(t.saves),
        n(t.saveErrors), n(t.loads), n(t.openErrors), n(t.readErrors), n(t.otherBoxes),
        n(t.resizes), n(t.sizeClassChanges), n(t.minimises), n(t.wins), n(t.historyFull),
        t.longestHistory, t.largestWaste, t.longestColumn, n(t.messagesChecked), n(t.idleChecks));
    std::fflush(out);
}

}  // namespace monkey
