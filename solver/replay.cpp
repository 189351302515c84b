// replay.cpp: a solution is only a claim until the model itself has played it to the end.
#include "solver/replay.h"

namespace solver {

namespace {

bool AllHome() {
    for (CardCode top : tableState.foundationTop)
        if (top == NO_CARD || CardRank(top) != RANK_KING) return false;
    return true;
}

// The click or the take happens before the move is fully judged, so a false answer can leave the
// table changed; the caller must stop there and put its own copy back.
bool PlayOne(Move m) {
    if (m.source == PILE_STOCK) {
        MoveOutcome turned = TurnStock();
        return m.target == PILE_WASTE && (turned == OUTCOME_TURNED || turned == OUTCOME_REDEALT);
    }
    // Turns away any other pile value, such as NO_PILE, before it reaches TakeCard.
    if (!IsColumn(m.source) && !IsFoundation(m.source) && m.source != PILE_WASTE) return false;
    CardCode card = TakeCard(m.source);
    if (card == NO_CARD) return false;
    MoveOutcome outcome = DropCard(card, m.source, m.target);
    return outcome != OUTCOME_RETURNED && outcome != OUTCOME_NONE;
}

}  // namespace

bool ReplayWins(const TableState& start, VariationFlags variations, const std::vector<Move>& moves,
                std::string* error) {
    return ReplayWins(start, variations, moves, error, nullptr);
}

bool ReplayWins(const TableState& start, VariationFlags variations, const std::vector<Move>& moves,
                std::string* error, std::vector<TableState>* positions) {
    TableState keptTable = tableState;
    VariationFlags keptFlags = variationFlags;
    tableState = start;
    variationFlags = variations;
    bool won = true;
    if (positions) positions->assign(1, start);
    for (size_t i = 0; i < moves.size() && won; ++i) {
        if (PlayOne(moves[i])) {
            if (positions) positions->push_back(tableState);
        } else {
            *error = "move " + std::to_string(i + 1) + " (" + MoveText(moves[i]) +
                     ") is refused by the rules";
            won = false;
        }
    }
    if (won && !AllHome()) {
        *error = "the moves end with cards still out";
        won = false;
    }
    tableState = keptTable;
    variationFlags = keptFlags;
    return won;
}

}  // namespace solver
