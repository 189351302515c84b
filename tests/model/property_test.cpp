// property_test.cpp: long random sequences of takes, drops, clicks, turns and redeals on random
// deals keep every card in exactly one place, and refused moves leave no trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "model/deal.h"
#include "model/rules.h"
#include "tests/model/table_fixture.h"

namespace {

constexpr int DEALS = 300;
constexpr int STEPS_PER_DEAL = 3000;

// A pile id to press or drop on: mostly real piles, sometimes ids that name none.
PileId RandomPile(std::mt19937& random) {
    static const PileId piles[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 18, 18, 52, 255, 19, 51, 53};
    if (random() % 50 == 0) {
        return static_cast<PileId>(random() % 256);
    }
    return piles[random() % std::size(piles)];
}

void DealRandomDeck(std::mt19937& random) {
    for (int p = 0; p < DECK_SIZE; ++p) {
        tableState.deckOrder[p] = static_cast<CardCode>(p % CARD_KINDS);
    }
    std::shuffle(tableState.deckOrder, tableState.deckOrder + DECK_SIZE, random);
    DealGame(false);
}

bool IsCompletedMove(MoveOutcome outcome) {
    return outcome != OUTCOME_NONE && outcome != OUTCOME_RETURNED;
}

TEST(RulesProperty, RandomPlayKeepsEveryCardInOnePlace) {
    std::mt19937 random(20240601);
    int completed = 0, refused = 0, redeals = 0, takenDown = 0;
    for (int deal = 0; deal < DEALS; ++deal) {
        DealRandomDeck(random);
        variationFlags = static_cast<VariationFlags>(random() % 4);
        for (int step = 0; step < STEPS_PER_DEAL; ++step) {
            const TableState before = tableState;
            unsigned kind = random() % 10;
            if (kind == 0) {
                variationFlags = static_cast<VariationFlags>(random() % 4);
                continue;
            }
            if (kind <= 2) {
                MoveOutcome outcome = TurnStock();
                redeals += outcome == OUTCOME_REDEALT;
                if (outcome == OUTCOME_NONE) {
                    ASSERT_TRUE(SameTable(before, tableState))
                        << "deal " << deal << " step " << step;
                }
            } else {
                PileId source = RandomPile(random);
                CardCode card = TakeCard(source);
                if (card == NO_CARD) {
                    ASSERT_TRUE(SameTable(before, tableState))
                        << "deal " << deal << " step " << step;
                    continue;
                }
                ASSERT_LT(card, CARD_KINDS);
                // Half the releases are clicks resolved by the rules, half drops on a random pile.
                bool click = random() % 2;
                PileId target = click ? FindDestination(card, source) : RandomPile(random);
                MoveOutcome outcome = DropCard(card, source, target);
                if (click && target != NO_PILE) {
                    // A click's destination is never the source and always takes the card.
                    ASSERT_NE(target, source);
                    ASSERT_TRUE(IsCompletedMove(outcome)) << "deal " << deal << " step " << step;
                }
                takenDown += outcome == OUTCOME_FOUNDATION_TO_COLUMN;
                if (outcome == OUTCOME_RETURNED) {
                    ++refused;
                    ASSERT_TRUE(SameTable(before, tableState))
                        << "deal " << deal << " step " << step << " source " << int(source)
                        << " target " << int(target);
                } else {
                    ASSERT_TRUE(IsCompletedMove(outcome));
                }
            }
            completed += !SameTable(before, tableState);
            std::string fault = TableFault(tableState);
            ASSERT_EQ(fault, "") << "deal " << deal << " step " << step;
            ASSERT_LE(PileCount(PILE_STOCK) + PileCount(PILE_WASTE), 64);
            ASSERT_EQ(0, std::memcmp(before.deckOrder, tableState.deckOrder, DECK_SIZE));
        }
    }
    variationFlags = 0;
    // The sequences reach every kind of move.
    EXPECT_GT(completed, 10000);
    EXPECT_GT(refused, 10000);
    EXPECT_GT(redeals, 50);
    EXPECT_GT(takenDown, 50);
}

}  // namespace
