// saved_game_seeds.cpp: writes real saved games, played at random from many deals, into a folder:
// the fuzzer's seed corpus. Usage: saved_game_seeds FOLDER [COUNT]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "history/history.h"
#include "history/save_load.h"
#include "history/saved_game.h"
#include "model/deal.h"
#include "model/rules.h"

namespace {

// One random completed move or refused attempt; completed moves are recorded.
void PlayStep(std::mt19937& random) {
    if (random() % 4 == 0) {
        MoveOutcome outcome = TurnStock();
        if (outcome != OUTCOME_NONE) RecordMove();
        return;
    }
    PileId source = static_cast<PileId>(random() % (PILE_WASTE + 1));
    CardCode card = TakeCard(source);
    if (card == NO_CARD) return;
    MoveOutcome outcome = DropCard(card, source, FindDestination(card, source));
    if (outcome != OUTCOME_RETURNED) RecordMove();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [COUNT]\n", argv[0]);
        return 2;
    }
    int count = argc > 2 ? std::atoi(argv[2]) : 64;
    historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
        // Deals from deck orders of its own: the clock is not needed.
        for (int p = 0; p < DECK_SIZE; ++p)
            tableState.deckOrder[p] = static_cast<CardCode>(p % CARD_KINDS);
        std::shuffle(tableState.deckOrder, tableState.deckOrder + DECK_SIZE, random);
        variationFlags = static_cast<VariationFlags>(i % 4);
        DealGame(false);
        ResetHistory();
        // From a game just dealt to a full history, and beyond.
        int steps = i == 0 ? 0 : static_cast<int>(random() % (i % 8 == 7 ? 20000 : 400));
        for (int s = 0; s < steps; ++s)
            PlayStep(random);
        std::snprintf(saveFileName, SAVE_NAME_LENGTH, "%s/seed%03d.sav", argv[1], i);
        if (WriteSavedGame() != 0) {
            std::fprintf(stderr, "cannot write %s\n", saveFileName);
            return 1;
        }
    }
    return 0;
}
