// score_test.cpp: the running score, its limits, the scoring mode and the end of a game.
#include <gtest/gtest.h>

#include <cstring>

#include "model/deal.h"
#include "model/score.h"
#include "tests/model/table_fixture.h"

namespace {

class ScoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetStatusBarWindow(0);
        score = 0;
        scoringOn = 0;
        variationFlags = 0;
        ClearTable();
    }
};

TEST_F(ScoreTest, AddScoreClampsToTheLimits) {
    struct Case {
        int16_t start, delta, result;
    };
    const Case cases[] = {
        {9998, 2, 9999},
        {9999, 2, 9999},
        {9997, 2, 9999},
        {-9994, -10, -9999},
        {-9999, -1, -9999},
        {-9989, -10, -9999},
        {0, -1, -1},
        {-5, 2, -3},
        // Far beyond the limits the sum does not wrap around.
        {9999, 32767, 9999},
        {-9999, -32768, -9999},
    };
    for (const Case& c : cases) {
        score = c.start;
        AddScore(c.delta);
        EXPECT_EQ(score, c.result) << c.start << " + " << c.delta;
    }
}

TEST_F(ScoreTest, ScoreMoveCountsOnlyCompletedMovesOfAScoredGame) {
    struct Case {
        MoveOutcome outcome;
        int16_t change;
    };
    const Case cases[] = {
        {OUTCOME_TURNED, -1},       {OUTCOME_REDEALT, -10}, {OUTCOME_FOUNDATION_TO_COLUMN, -2},
        {OUTCOME_TO_FOUNDATION, 2}, {OUTCOME_TO_COLUMN, 0}, {OUTCOME_RETURNED, 0},
        {OUTCOME_NONE, 0},
    };
    for (const Case& c : cases) {
        SetScoringMode(SCORING_ON);
        score = 100;
        ScoreMove(c.outcome);
        EXPECT_EQ(score, 100 + c.change) << int(c.outcome);
        SetScoringMode(SCORING_OFF);
        ScoreMove(c.outcome);
        EXPECT_EQ(score, 100 + c.change) << "not scored: " << int(c.outcome);
    }
}

TEST_F(ScoreTest, ModesSwitchScoringOnAndOff) {
    struct Case {
        int16_t mode;
        int16_t scoringOn;
    };
    // Any value other than -1 and 0 scores.
    const Case cases[] = {
        {SCORING_ON, 1}, {SCORING_OFF, 0}, {SCORING_WON, 0}, {2, 1}, {-2, 1}, {32767, 1},
    };
    for (const Case& c : cases) {
        scoringOn = 1 - c.scoringOn;
        score = 37;
        SetScoringMode(c.mode);
        EXPECT_EQ(scoringOn, c.scoringOn) << "mode " << c.mode;
        EXPECT_EQ(score, 37) << "mode " << c.mode;
    }
}

TEST_F(ScoreTest, TheGameIsWonOnlyWhenScoredWithEightKingsUp) {
    SetScoringMode(SCORING_ON);
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        SetFoundation(f, Card(Suit(f / 2), KING));
    }
    SetFoundation(5, NO_CARD);
    CheckEndOfGame();
    EXPECT_EQ(scoringOn, 1);  // an empty foundation is no King
    SetFoundation(5, Card(DIAMONDS, QUEEN));
    CheckEndOfGame();
    EXPECT_EQ(scoringOn, 1);
    SetFoundation(5, Card(DIAMONDS, KING));
    SetScoringMode(SCORING_OFF);
    CheckEndOfGame();
    EXPECT_EQ(scoringOn, 0);
    SetScoringMode(SCORING_ON);
    CheckEndOfGame();
    EXPECT_EQ(scoringOn, 0);  // won
}

// A deck that a player wins in one pass: the stock turns Aces to Eights in foundation order, and
// each column holds one suit from a King down to a Ten, or four Nines.
void DealWinnableGame() {
    CardCode deck[DECK_SIZE];
    int p = 0;
    for (int c = 0; c < 8; ++c) {
        for (Rank r : {KING, QUEEN, JACK, TEN}) {
            deck[p++] = Card(Suit(c / 2), r);
        }
    }
    for (int c = 8; c < COLUMN_COUNT; ++c) {
        for (Suit s : {SPADES, HEARTS, DIAMONDS, CLUBS}) {
            deck[p++] = Card(s, NINE);
        }
    }
    // The stock's top, deck position 103, is turned first.
    for (int turn = 0; turn < 64; ++turn) {
        int rank = turn / 8;
        deck[103 - turn] = Card(Suit(turn % 8 / 2), Rank(rank));
    }
    std::memcpy(tableState.deckOrder, deck, DECK_SIZE);
    DealGame(false);
}

// Plays by clicking: any top card that a click sends to a foundation, else a turn of the stock.
// True when the play ends with every card still in one place.
bool PlayToFoundations() {
    for (;;) {
        bool moved = false;
        for (PileId pile : {PileId(0), PileId(1), PileId(2), PileId(3), PileId(4), PileId(5),
                            PileId(6), PileId(7), PileId(8), PileId(9), PILE_WASTE}) {
            CardCode card = TakeCard(pile);
            if (card == NO_CARD) {
                continue;
            }
            PileId target = FindDestination(card, pile);
            MoveOutcome outcome = DropCard(card, pile, IsFoundation(target) ? target : NO_PILE);
            if (outcome == OUTCOME_RETURNED) {
                continue;
            }
            ScoreMove(outcome);
            if (outcome == OUTCOME_TO_FOUNDATION) {
                CheckEndOfGame();
            }
            moved = true;
        }
        if (!moved) {
            MoveOutcome outcome = TurnStock();
            if (outcome == OUTCOME_NONE) {
                return TableFault(tableState).empty();
            }
            ScoreMove(outcome);
        }
    }
}

TEST_F(ScoreTest, AGameWonInOnePassEndsAt144) {
    DealWinnableGame();
    ASSERT_EQ(TableFault(tableState), "");
    SetScoringMode(SCORING_ON);
    ASSERT_TRUE(PlayToFoundations());
    for (CardCode top : tableState.foundationTop) {
        EXPECT_EQ(CardRank(top), RANK_KING);
    }
    EXPECT_EQ(score, 144);
    EXPECT_EQ(scoringOn, 0);

    // The score carries over into the next game; after a Restart the game is not scored.
    SetScoringMode(SCORING_ON);
    DealWinnableGame();
    TurnStock();
    ScoreMove(OUTCOME_TURNED);
    EXPECT_EQ(score, 143);
    SetScoringMode(SCORING_OFF);
    DealGame(false);
    PlayToFoundations();
    EXPECT_EQ(score, 143);
}

TEST_F(ScoreTest, TakingDownCostsTwoAndBringingUpEarnsThem) {
    variationFlags = VAR_FROM_FOUNDATION;
    SetFoundation(0, Card(HEARTS, FIVE));
    SetColumn(0, {Card(HEARTS, SIX)});
    SetScoringMode(SCORING_ON);
    score = 10;
    CardCode card = TakeCard(10);
    ScoreMove(DropCard(card, 10, 10));  // put back: costs nothing
    EXPECT_EQ(score, 10);
    card = TakeCard(10);
    ScoreMove(DropCard(card, 10, 0));
    EXPECT_EQ(score, 8);
    card = TakeCard(0);
    ScoreMove(DropCard(card, 0, FindDestination(card, 0)));
    EXPECT_EQ(score, 10);
    EXPECT_EQ(tableState.foundationTop[0], Card(HEARTS, FIVE));
}

TEST_F(ScoreTest, ARedealCostsTenAndTurnsAfterItOneEach) {
    variationFlags = VAR_REUSE_ONCE;
    SetWaste({Card(HEARTS, TWO), Card(HEARTS, THREE)});
    SetScoringMode(SCORING_ON);
    ScoreMove(TurnStock());
    EXPECT_EQ(score, -10);
    ScoreMove(TurnStock());
    ScoreMove(TurnStock());
    EXPECT_EQ(score, -12);
    ScoreMove(TurnStock());  // nothing left to turn
    EXPECT_EQ(score, -12);
}

}  // namespace
