// search.cpp: depth-first search over positions of the plain game. Cards that can never be needed
// on the tableau again go home at once; the other moves are tried best first; every position met is
// remembered by a hash that ignores the order of the columns and of foundations of the same suit.
#include "tools/solver/search.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace solver {

namespace {

// The stock and the waste never hold more than the 64 cards the deal leaves out of the tableau.
constexpr int STOCK_CAPACITY = 64;
constexpr int ALL_CARDS_HOME = DECK_SIZE;

// A position, in a form cheap to copy: the stock's cards stay where the start left them, and only
// the number still to turn changes.
struct Position {
    std::array<std::array<CardCode, COLUMN_SLOTS>, COLUMN_COUNT> column;
    std::array<uint8_t, COLUMN_COUNT> height;
    std::array<CardCode, STOCK_CAPACITY> waste;
    uint8_t wasteCount;
    uint8_t stockCount;
    std::array<CardCode, FOUNDATION_COUNT> foundation;
    uint8_t cardsHome;
};

// Move priorities: higher is tried first. Foundation moves lead; building moves that free a column
// or uncover a card for the foundations come next; turning the stock, which cannot be taken back,
// comes last.
constexpr int PRIORITY_HOME = 1000;
constexpr int PRIORITY_BUILD = 500;
constexpr int PRIORITY_WASTE_BUILD = 450;
constexpr int PRIORITY_TO_EMPTY = 200;
constexpr int PRIORITY_WASTE_TO_EMPTY = 150;
constexpr int PRIORITY_TURN = 100;
constexpr int BONUS_EMPTIES_COLUMN = 200;
constexpr int BONUS_UNCOVERS_HOME = 150;
constexpr int PENALTY_LEAVES_OWN_BASE = 300;

bool IsHome(const Position& p) { return p.cardsHome == ALL_CARDS_HOME; }

uint8_t FoundationHeight(CardCode top) { return top == NO_CARD ? 0 : static_cast<uint8_t>(CardRank(top) + 1); }

CardCode Top(const Position& p, PileId pile) {
    if (IsColumn(pile)) return p.height[pile] ? p.column[pile][p.height[pile] - 1] : NO_CARD;
    return p.wasteCount ? p.waste[p.wasteCount - 1] : NO_CARD;
}

// The card under the top of a column, or NO_CARD.
CardCode Beneath(const Position& p, PileId column) {
    return p.height[column] >= 2 ? p.column[column][p.height[column] - 2] : NO_CARD;
}

// The lowest foundation that takes the card, as a click chooses it; NO_PILE when none does.
PileId FoundationFor(const Position& p, CardCode card) {
    for (int i = 0; i < FOUNDATION_COUNT; ++i) {
        CardCode top = p.foundation[i];
        bool takes = top == NO_CARD ? CardRank(card) == RANK_ACE
                                    : CardSuit(top) == CardSuit(card) && CardRank(top) + 1 == CardRank(card);
        if (takes) return static_cast<PileId>(FIRST_FOUNDATION + i);
    }
    return NO_PILE;
}

// A card is safe to send home when both cards that could be built on it in a column (its suit, one
// rank lower) are home already: it is of no further use on the tableau.
bool SafeHome(const Position& p, CardCode card) {
    if (CardRank(card) == RANK_ACE) return true;
    int lowerHome = 0;
    for (CardCode top : p.foundation)
        if (top != NO_CARD && CardSuit(top) == CardSuit(card) && CardRank(top) >= CardRank(card) - 1) ++lowerHome;
    return lowerHome == 2;
}

bool ColumnTakes(const Position& p, PileId column, CardCode card) {
    uint8_t n = p.height[column];
    if (n == 0) return true;
    if (n == COLUMN_SLOTS) return false;
    CardCode top = p.column[column][n - 1];
    return CardSuit(top) == CardSuit(card) && CardRank(top) == CardRank(card) + 1;
}

// True when the card lies on the card it was built on: the same suit, one rank higher.
bool OnOwnBase(CardCode card, CardCode beneath) {
    return beneath != NO_CARD && CardSuit(beneath) == CardSuit(card) && CardRank(beneath) == CardRank(card) + 1;
}

void Apply(Position& p, Move m, const CardCode* stock) {
    if (m.source == PILE_STOCK) {
        p.waste[p.wasteCount++] = stock[--p.stockCount];
        return;
    }
    CardCode card;
    if (IsColumn(m.source)) {
        card = p.column[m.source][--p.height[m.source]];
    } else {
        card = p.waste[--p.wasteCount];
    }
    if (IsColumn(m.target)) {
        p.column[m.target][p.height[m.target]++] = card;
    } else {
        p.foundation[m.target - FIRST_FOUNDATION] = card;
        ++p.cardsHome;
    }
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t SequenceHash(const CardCode* cards, int count) {
    uint64_t h = static_cast<uint64_t>(count);
    for (int i = 0; i < count; ++i) h = h * 131 + cards[i] + 1;
    return Mix(h);
}

// Columns are summed so that their order does not matter; two foundations of one suit are sorted.
uint64_t PositionHash(const Position& p) {
    uint64_t columns = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) columns += SequenceHash(p.column[c].data(), p.height[c]);
    uint64_t foundations = 0;
    for (int suit = 0; suit < 4; ++suit) {
        uint8_t high = 0, low = 0;
        for (CardCode top : p.foundation) {
            if (top == NO_CARD || CardSuit(top) != suit) continue;
            uint8_t h = FoundationHeight(top);
            if (h > high) {
                low = high;
                high = h;
            } else if (h > low) {
                low = h;
            }
        }
        foundations = foundations * 256 + high * 16 + low;
    }
    uint64_t waste = SequenceHash(p.waste.data(), p.wasteCount);
    return Mix(columns ^ Mix(waste + p.stockCount) ^ Mix(foundations * 3 + 1));
}

struct RankedMove {
    Move move;
    int priority;
};

class Searcher {
public:
    Searcher(const CardCode* stock, uint64_t nodeLimit) : stock_(stock), nodeLimit_(nodeLimit) {
        seen_.reserve(static_cast<size_t>(std::min<uint64_t>(nodeLimit, 1u << 24)));
    }

    SearchOutcome Run(const Position& start) {
        if (Visit(start)) return SearchOutcome::Won;
        return limitReached_ ? SearchOutcome::NodeLimit : SearchOutcome::Lost;
    }

    uint64_t Nodes() const { return nodes_; }
    std::vector<Move>& Path() { return path_; }

private:
    // Sends home every card that is safe to send home, recording the moves.
    void PlaySafeMoves(Position& p) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (PileId source = 0; source <= COLUMN_COUNT; ++source) {
                PileId pile = source == COLUMN_COUNT ? PILE_WASTE : source;
                CardCode card = Top(p, pile);
                if (card == NO_CARD || !SafeHome(p, card)) continue;
                PileId home = FoundationFor(p, card);
                if (home == NO_PILE) continue;
                Move m{pile, home};
                Apply(p, m, stock_);
                path_.push_back(m);
                moved = true;
            }
        }
    }

    // The priority of taking `card` off `source`: what it uncovers there.
    int UncoverBonus(const Position& p, PileId source, CardCode card) const {
        if (!IsColumn(source)) return 0;
        if (p.height[source] == 1) return BONUS_EMPTIES_COLUMN;
        CardCode beneath = Beneath(p, source);
        int bonus = FoundationFor(p, beneath) != NO_PILE ? BONUS_UNCOVERS_HOME : 0;
        if (OnOwnBase(card, beneath)) bonus -= PENALTY_LEAVES_OWN_BASE;
        return bonus;
    }

    void AddMovesOf(const Position& p, PileId source, std::vector<RankedMove>& moves) const {
        CardCode card = Top(p, source);
        if (card == NO_CARD) return;
        bool fromWaste = source == PILE_WASTE;
        int uncover = UncoverBonus(p, source, card);
        PileId home = FoundationFor(p, card);
        if (home != NO_PILE) moves.push_back({{source, home}, PRIORITY_HOME + uncover});
        bool emptyTried = false;
        for (PileId c = 0; c < COLUMN_COUNT; ++c) {
            if (c == source || !ColumnTakes(p, c, card)) continue;
            if (p.height[c] > 0) {
                moves.push_back({{source, c}, (fromWaste ? PRIORITY_WASTE_BUILD : PRIORITY_BUILD) + uncover});
            } else if (!emptyTried && !(IsColumn(source) && p.height[source] == 1)) {
                // Every empty column is as good as another; a lone card gains nothing by moving.
                emptyTried = true;
                moves.push_back({{source, c}, (fromWaste ? PRIORITY_WASTE_TO_EMPTY : PRIORITY_TO_EMPTY) + uncover});
            }
        }
    }

    std::vector<RankedMove> RankedMoves(const Position& p) const {
        std::vector<RankedMove> moves;
        for (PileId c = 0; c < COLUMN_COUNT; ++c) AddMovesOf(p, c, moves);
        AddMovesOf(p, PILE_WASTE, moves);
        if (p.stockCount > 0) moves.push_back({{PILE_STOCK, PILE_WASTE}, PRIORITY_TURN});
        std::stable_sort(moves.begin(), moves.end(),
                         [](const RankedMove& a, const RankedMove& b) { return a.priority > b.priority; });
        return moves;
    }

    bool Visit(const Position& from) {
        if (nodes_ >= nodeLimit_) {
            limitReached_ = true;
            return false;
        }
        ++nodes_;
        size_t mark = path_.size();
        Position p = from;
        PlaySafeMoves(p);
        if (IsHome(p)) return true;
        if (seen_.insert(PositionHash(p)).second) {
            for (const RankedMove& ranked : RankedMoves(p)) {
                Position next = p;
                Apply(next, ranked.move, stock_);
                path_.push_back(ranked.move);
                if (Visit(next)) return true;
                path_.pop_back();
                if (limitReached_) break;
            }
        }
        path_.resize(mark);
        return false;
    }

    const CardCode* stock_;
    uint64_t nodeLimit_;
    uint64_t nodes_ = 0;
    bool limitReached_ = false;
    std::unordered_set<uint64_t> seen_;
    std::vector<Move> path_;
};

Position FromTable(const TableState& table) {
    Position p{};
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        uint8_t n = 0;
        while (n < COLUMN_SLOTS && table.tableau[c][n] != NO_CARD) {
            p.column[c][n] = table.tableau[c][n];
            ++n;
        }
        p.height[c] = n;
    }
    while (p.wasteCount < STOCK_CAPACITY && table.waste[p.wasteCount] != NO_CARD) {
        p.waste[p.wasteCount] = table.waste[p.wasteCount];
        ++p.wasteCount;
    }
    while (p.stockCount < STOCK_CAPACITY && table.stock[p.stockCount] != NO_CARD) ++p.stockCount;
    for (int i = 0; i < FOUNDATION_COUNT; ++i) {
        p.foundation[i] = table.foundationTop[i];
        p.cardsHome = static_cast<uint8_t>(p.cardsHome + FoundationHeight(table.foundationTop[i]));
    }
    return p;
}

}  // namespace

SearchReport FindWin(const TableState& start, uint64_t nodeLimit) {
    Searcher searcher(start.stock, nodeLimit);
    SearchReport report;
    report.outcome = searcher.Run(FromTable(start));
    report.nodes = searcher.Nodes();
    if (report.outcome == SearchOutcome::Won) report.moves = std::move(searcher.Path());
    return report;
}

}  // namespace solver
