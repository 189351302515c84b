// search.cpp: depth-first search by making and unmaking moves on one position, with the nodes on an
// explicit stack. What keeps it small:
// - cards that can serve nothing more on the tableau (Aces, perhaps Twos, and cards whose both
//   helpers are home) go home at once, as the only move; a pass that need not prove anything may
//   send any card home so, which loses some wins but finds others in a far smaller tree;
// - a pass may commute a stock turn with every move that leaves the waste alone, so that after a
//   turn a column move is tried only when it touches a column or suit changed since the turn (any
//   other could have been made before it); that history is then part of each position's key. It
//   is no help to a proof: the history splits a position into several, and most lost deals need
//   more positions with it than without;
// - positions that differ only in the order of the columns or in which of a suit's two foundations
//   is which are one. A pass that proves keeps each position whole in its table; the others keep
//   64-bit keys, whose rare collisions can only hide a win, and every win is replayed;
// - a best-first pass expands the position that looks best, by a weighing of what blocks it, and
//   keeps whole only the positions it has expanded: one waiting is its parent and a move; a beam
//   keeps, move by move, only the best so many of the positions one move on.
#include "solver/search.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <tuple>

#include "solver/position_table.h"
#include "solver/safe_rule.h"
#include "solver/seen_table.h"

namespace solver {

namespace {

constexpr int SUITS = 4;
constexpr int ALL_HOME = DECK_SIZE;
constexpr int PILE_CAPACITY = DECK_SIZE;  // the stock and waste of any position that holds the pack
constexpr uint16_t SUIT_BIT0 = 1u << COLUMN_COUNT;
constexpr uint16_t EVERYTHING_CHANGED = (1u << (COLUMN_COUNT + SUITS)) - 1;
constexpr uint64_t CHANGED_SALT = 0x5851F42D4C957F2Dull;
constexpr uint32_t CHECK_EVERY = 1024;  // positions between looks at the clock and the memory

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Random numbers, fixed for the whole run, that stand for a card in a slot of a pile.
struct Keys {
    uint64_t column[COLUMN_SLOTS][CARD_KINDS];
    uint64_t waste[PILE_CAPACITY][CARD_KINDS];
    uint64_t stock[PILE_CAPACITY][CARD_KINDS];
    uint64_t foundations[SUITS][RANKS_PER_SUIT + 1][RANKS_PER_SUIT + 1];  // lower and higher pile
    uint64_t suitsChanged[1 << SUITS];
    uint64_t redealUsed;

    Keys() {
        uint64_t state = 0x2545F4914F6CDD1Dull;
        auto next = [&state] { return Mix(state++); };
        for (auto& slot : column)
            for (uint64_t& k : slot)
                k = next();
        for (auto& slot : waste)
            for (uint64_t& k : slot)
                k = next();
        for (auto& slot : stock)
            for (uint64_t& k : slot)
                k = next();
        for (auto& suit : foundations)
            for (auto& low : suit)
                for (uint64_t& k : low)
                    k = next();
        for (uint64_t& k : suitsChanged)
            k = next();
        redealUsed = next();
    }
};

const Keys& TheKeys() {
    static const Keys keys;
    return keys;
}

struct Position {
    CardCode column[COLUMN_COUNT][COLUMN_SLOTS];
    uint8_t height[COLUMN_COUNT];
    CardCode waste[PILE_CAPACITY];
    uint8_t wasteCount;
    CardCode stock[PILE_CAPACITY];
    uint8_t stockCount;
    CardCode foundation[FOUNDATION_COUNT];
    uint8_t home;
    uint8_t redealUsed;
    // Bits 0..9 the columns, 10..13 the suits changed since the last stock click; all set before
    // it.
    uint16_t changed;
    uint64_t columnKey[COLUMN_COUNT];
    uint64_t wasteKey;
    uint64_t stockKey;
};

uint8_t FoundationHeight(CardCode top) {
    return top == NO_CARD ? 0 : static_cast<uint8_t>(CardRank(top) + 1);
}

uint16_t ColumnBit(PileId column) {
    return static_cast<uint16_t>(1u << column);
}
uint16_t SuitBit(CardCode card) {
    return static_cast<uint16_t>(SUIT_BIT0 << CardSuit(card));
}

// The heights of each suit's lower and higher foundation, whichever of the two is which.
void SuitHeights(const Position& p, uint8_t* low, uint8_t* high) {
    std::fill(low, low + SUITS, 0);
    std::fill(high, high + SUITS, 0);
    for (CardCode top : p.foundation) {
        if (top == NO_CARD) continue;
        int s = CardSuit(top);
        uint8_t h = FoundationHeight(top);
        if (h > high[s]) {
            low[s] = high[s];
            high[s] = h;
        } else {
            low[s] = std::max(low[s], h);
        }
    }
}

uint64_t Key(const Position& p) {
    const Keys& keys = TheKeys();
    uint64_t key = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c)
        key += Mix(p.columnKey[c] ^ ((p.changed >> c) & 1 ? CHANGED_SALT : 0));
    uint8_t low[SUITS], high[SUITS];
    SuitHeights(p, low, high);
    for (int s = 0; s < SUITS; ++s)
        key ^= keys.foundations[s][low[s]][high[s]];
    key ^= p.wasteKey ^ Mix(p.stockKey + p.stockCount);
    key ^= keys.suitsChanged[p.changed >> COLUMN_COUNT];
    if (p.redealUsed) key ^= keys.redealUsed;
    return key;
}

void RekeyStockAndWaste(Position& p) {
    const Keys& keys = TheKeys();
    p.wasteKey = 0;
    for (int i = 0; i < p.wasteCount; ++i)
        p.wasteKey ^= keys.waste[i][p.waste[i]];
    p.stockKey = 0;
    for (int i = 0; i < p.stockCount; ++i)
        p.stockKey ^= keys.stock[i][p.stock[i]];
}

Position FromTable(const TableState& table) {
    Position p{};
    const Keys& keys = TheKeys();
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        uint8_t n = 0;
        while (n < COLUMN_SLOTS && table.tableau[c][n] != NO_CARD) {
            p.column[c][n] = table.tableau[c][n];
            p.columnKey[c] ^= keys.column[n][p.column[c][n]];
            ++n;
        }
        p.height[c] = n;
    }
    while (p.wasteCount < PILE_CAPACITY && table.waste[p.wasteCount] != NO_CARD) {
        p.waste[p.wasteCount] = table.waste[p.wasteCount];
        ++p.wasteCount;
    }
    while (p.stockCount < PILE_CAPACITY && table.stock[p.stockCount] != NO_CARD) {
        p.stock[p.stockCount] = table.stock[p.stockCount];
        ++p.stockCount;
    }
    for (int i = 0; i < FOUNDATION_COUNT; ++i) {
        p.foundation[i] = table.foundationTop[i];
        p.home = static_cast<uint8_t>(p.home + FoundationHeight(table.foundationTop[i]));
    }
    p.redealUsed = table.redealUsed ? 1 : 0;
    p.changed = EVERYTHING_CHANGED;
    RekeyStockAndWaste(p);
    return p;
}

CardCode TopOf(const Position& p, PileId pile) {
    if (IsColumn(pile)) return p.height[pile] ? p.column[pile][p.height[pile] - 1] : NO_CARD;
    if (IsFoundation(pile)) return p.foundation[pile - FIRST_FOUNDATION];
    return p.wasteCount ? p.waste[p.wasteCount - 1] : NO_CARD;
}

CardCode Pop(Position& p, PileId pile) {
    const Keys& keys = TheKeys();
    if (IsColumn(pile)) {
        uint8_t n = --p.height[pile];
        CardCode card = p.column[pile][n];
        p.columnKey[pile] ^= keys.column[n][card];
        return card;
    }
    if (IsFoundation(pile)) {
        CardCode& top = p.foundation[pile - FIRST_FOUNDATION];
        CardCode card = top;
        top = CardRank(card) > RANK_ACE ? static_cast<CardCode>(card - 1) : NO_CARD;
        --p.home;
        return card;
    }
    uint8_t n = --p.wasteCount;
    CardCode card = p.waste[n];
    p.wasteKey ^= keys.waste[n][card];
    return card;
}

void Push(Position& p, PileId pile, CardCode card) {
    const Keys& keys = TheKeys();
    if (IsColumn(pile)) {
        uint8_t n = p.height[pile]++;
        p.column[pile][n] = card;
        p.columnKey[pile] ^= keys.column[n][card];
    } else if (IsFoundation(pile)) {
        p.foundation[pile - FIRST_FOUNDATION] = card;
        ++p.home;
    } else {
        uint8_t n = p.wasteCount++;
        p.waste[n] = card;
        p.wasteKey ^= keys.waste[n][card];
    }
}

// The stock click: a turn, or with the stock empty the redeal, which puts the waste back top first.
void ClickStock(Position& p, bool commute) {
    if (p.stockCount > 0) {
        CardCode card = p.stock[--p.stockCount];
        p.stockKey ^= TheKeys().stock[p.stockCount][card];
        Push(p, PILE_WASTE, card);
    } else {
        for (int i = 0; i < p.wasteCount; ++i)
            p.stock[i] = p.waste[p.wasteCount - 1 - i];
        p.stockCount = p.wasteCount;
        p.wasteCount = 0;
        p.redealUsed = 1;
        RekeyStockAndWaste(p);
    }
    if (commute) p.changed = 0;
}

// Takes back a stock click. A turn always leaves a card on the waste; only the redeal empties it.
void UnclickStock(Position& p) {
    if (p.wasteCount > 0) {
        CardCode card = Pop(p, PILE_WASTE);
        p.stockKey ^= TheKeys().stock[p.stockCount][card];
        p.stock[p.stockCount++] = card;
    } else {
        for (int i = 0; i < p.stockCount; ++i)
            p.waste[i] = p.stock[p.stockCount - 1 - i];
        p.wasteCount = p.stockCount;
        p.stockCount = 0;
        p.redealUsed = 0;
        RekeyStockAndWaste(p);
    }
}

uint16_t PilesOf(const Position& p, Move m, CardCode card) {
    uint16_t bits = 0;
    for (PileId pile : {m.source, m.target}) {
        if (IsColumn(pile)) bits |= ColumnBit(pile);
        if (IsFoundation(pile)) bits |= SuitBit(card);
    }
    (void)p;
    return bits;
}

void Make(Position& p, Move m, bool commute) {
    if (m.source == PILE_STOCK) {
        ClickStock(p, commute);
        return;
    }
    CardCode card = Pop(p, m.source);
    Push(p, m.target, card);
    p.changed |= PilesOf(p, m, card);
}

// Takes the move back, all but the record of what changed, which the caller restores.
void Unmake(Position& p, Move m) {
    if (m.source == PILE_STOCK) {
        UnclickStock(p);
        return;
    }
    Push(p, m.source, Pop(p, m.target));
}

// The lowest foundation that takes the card, as a click chooses it; NO_PILE when none does.
PileId FoundationFor(const Position& p, CardCode card) {
    for (int i = 0; i < FOUNDATION_COUNT; ++i) {
        CardCode top = p.foundation[i];
        bool takes = top == NO_CARD
                         ? CardRank(card) == RANK_ACE
                         : CardSuit(top) == CardSuit(card) && CardRank(top) + 1 == CardRank(card);
        if (takes) return static_cast<PileId>(FIRST_FOUNDATION + i);
    }
    return NO_PILE;
}

// Safe to send home: a card nothing could ever be laid on but cards that go home at once; with
// `twos`, also a Two, whose only helpers are Aces.
bool SafeHome(const Position& p, CardCode card, bool twos) {
    return (twos && CardRank(card) == RANK_ACE + 1) || SafeToSendHome(p.foundation, card);
}

bool ColumnTakes(const Position& p, PileId column, CardCode card) {
    uint8_t n = p.height[column];
    if (n == 0) return true;
    if (n == COLUMN_SLOTS) return false;
    CardCode top = p.column[column][n - 1];
    return CardSuit(top) == CardSuit(card) && CardRank(top) == CardRank(card) + 1;
}

// True when the card lies on the card it was built on: the same suit, one rank higher.
bool OnOwnBase(const Position& p, PileId column) {
    uint8_t n = p.height[column];
    if (n < 2) return false;
    CardCode card = p.column[column][n - 1], beneath = p.column[column][n - 2];
    return CardSuit(beneath) == CardSuit(card) && CardRank(beneath) == CardRank(card) + 1;
}

// The position's bytes in a proving pass's table: the whole position, and the same bytes for
// positions that differ only in the order of their columns or in which of a suit's two foundations
// is which. The stock is told by its count while it is the start's own, less the cards turned.
// Suits, the redeal with the suits changed, the stock's and the waste's counts, a byte a column,
// and at most every card once.
constexpr size_t LONGEST_ENCODING = SUITS + 1 + 1 + 1 + COLUMN_COUNT + DECK_SIZE;
static_assert(LONGEST_ENCODING <= MAX_ENCODED_POSITION,
              "a stored position tells its length in a byte");

size_t Encode(const Position& p, bool stockIsStarts, bool withChanged, uint8_t* out) {
    size_t n = 0;
    uint8_t low[SUITS], high[SUITS];
    SuitHeights(p, low, high);
    for (int s = 0; s < SUITS; ++s)
        out[n++] = static_cast<uint8_t>(low[s] << 4 | high[s]);
    uint16_t changed = withChanged ? p.changed : 0;
    out[n++] = static_cast<uint8_t>(p.redealUsed | (changed >> COLUMN_COUNT) << 1);
    out[n++] = p.stockCount;
    if (!stockIsStarts)
        for (int i = 0; i < p.stockCount; ++i)
            out[n++] = p.stock[i];
    out[n++] = p.wasteCount;
    for (int i = 0; i < p.wasteCount; ++i)
        out[n++] = p.waste[i];
    // Columns in the order of their keys: equal columns lie together, and any order of unequal
    // ones is still the same position, only perhaps told apart from one that is.
    int order[COLUMN_COUNT];
    uint64_t rank[COLUMN_COUNT];
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        order[c] = c;
        rank[c] = p.columnKey[c] ^ ((changed >> c) & 1 ? CHANGED_SALT : 0);
    }
    // Insertion: ten columns, most of them in order already from the position before.
    for (int i = 1; i < COLUMN_COUNT; ++i)
        for (int j = i; j > 0 && rank[order[j]] < rank[order[j - 1]]; --j)
            std::swap(order[j], order[j - 1]);
    for (int c : order) {
        out[n++] = static_cast<uint8_t>(p.height[c] | ((changed >> c) & 1) << 7);
        for (int i = 0; i < p.height[c]; ++i)
            out[n++] = p.column[c][i];
    }
    return n;
}

static_assert(MAX_MOVES <= 255, "a frame counts its moves in a byte");

// The best-first search's weighing of a position, 0 to MAX_SCORE, higher better.
constexpr int MAX_SCORE = 4095;
constexpr int SCORE_BASE = 2048;

int Score(const Position& p, const ScoreWeights& w) {
    uint8_t low[SUITS], high[SUITS];
    SuitHeights(p, low, high);
    auto soon = [&](CardCode card) { return CardRank(card) < low[CardSuit(card)] + w.soonRanks; };
    int score =
        SCORE_BASE + w.home * p.home - w.wasteCard * p.wasteCount - w.stockCard * p.stockCount;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        int n = p.height[c];
        if (n == 0) score += w.empty;
        for (int i = 0; i < n; ++i) {
            CardCode card = p.column[c][i];
            if (i > 0) {
                CardCode beneath = p.column[c][i - 1];
                if (CardSuit(beneath) != CardSuit(card) || CardRank(beneath) != CardRank(card) + 1)
                    score -= w.outOfSequence;
            }
            if (soon(card)) score -= w.aboveSoonOnColumn * (n - 1 - i);
            for (int j = i + 1; j < n; ++j)
                if (CardSuit(p.column[c][j]) == CardSuit(card) &&
                    CardRank(p.column[c][j]) > CardRank(card)) {
                    score -= w.underHigher;
                    break;
                }
        }
    }
    for (int i = 0; i < p.wasteCount; ++i)
        if (soon(p.waste[i])) score -= w.aboveSoonOnWaste * (p.wasteCount - 1 - i);
    return std::clamp(score, 0, MAX_SCORE);
}

}  // namespace

void CheckMoveCount(int count) {
    if (count <= MAX_MOVES) return;
    std::fprintf(stderr, "solver: a position has more than %d moves\n", MAX_MOVES);
    std::abort();
}

namespace {

struct Frame {
    Move moves[MAX_MOVES];
    uint8_t count;
    uint8_t next;
    uint16_t changed;  // the position's record of what changed, restored after each child
};

enum MoveKind {
    KIND_HOME,
    KIND_WASTE_BUILD,
    KIND_BUILD,
    KIND_SHIFT,  // a card moved from one base of its own to another
    KIND_WASTE_TO_EMPTY,
    KIND_TURN,
    KIND_TO_EMPTY,
    KIND_SHIFT_TO_EMPTY,
    KIND_DOWN,  // a card taken back from a foundation
    KIND_REDEAL,
    KIND_COUNT,
};

// Move merits by kind, higher tried first: in order of merit, with bonuses for a move that empties
// a column or uncovers a card that can go home, and in the fixed order without them.
constexpr int MERIT[KIND_COUNT] = {100, 70, 80, 20, 35, 30, 40, 15, 10, 5};
constexpr int FIXED[KIND_COUNT] = {100, 90, 80, 80, 70, 60, 50, 50, 40, 30};
constexpr int BONUS_EMPTIES = 10;
constexpr int BONUS_UNCOVERS_HOME = 15;
constexpr int JOSTLE = 32;

class Pass {
  public:
    explicit Pass(const PassSettings& s) : s_(s), rng_(s.shuffleSeed) {
        if (s.exact) {
            positions_.emplace(s.memoryBytes / 8 * 7);
            positions_->NarrowHash(s.hashMask);
        } else {
            // A best-first pass keeps more than keys: its positions take the rest.
            seen_.emplace(s.bestFirst ? s.memoryBytes / 4 : s.memoryBytes / 8 * 7);
        }
    }

    PassReport Run(const TableState& start) {
        PassReport report;
        try {
            report.outcome = !s_.bestFirst      ? Search(start, &report.moves)
                             : s_.beamWidth > 0 ? Beam(start, &report.moves)
                                                : BestFirst(start, &report.moves);
        } catch (const std::bad_alloc&) {
            report.outcome = PassOutcome::OutOfMemory;
            report.moves.clear();
        }
        report.positions = count_;
        report.peakBytes = peakBytes_;
        return report;
    }

  private:
    uint64_t Random() {
        rng_ ^= rng_ << 13;
        rng_ ^= rng_ >> 7;
        rng_ ^= rng_ << 17;
        return rng_;
    }

    void Add(Frame& f, int* merits, Move m, MoveKind kind, int bonus) {
        CheckMoveCount(f.count + 1);
        int merit = s_.order == MoveOrder::Fixed ? FIXED[kind] : MERIT[kind] + bonus;
        if (s_.shuffleSeed) merit += static_cast<int>(Random() % JOSTLE);
        int i = f.count++;
        // Insertion by merit, best first; equal merits keep the order they were found in.
        while (i > 0 && merits[i - 1] < merit) {
            f.moves[i] = f.moves[i - 1];
            merits[i] = merits[i - 1];
            --i;
        }
        f.moves[i] = m;
        merits[i] = merit;
    }

    // Moves of a column's or the waste's top card.
    void AddCardMoves(const Position& p, Frame& f, int* merits, PileId source) {
        CardCode card = TopOf(p, source);
        if (card == NO_CARD) return;
        bool fromWaste = source == PILE_WASTE;
        bool restricted = !fromWaste && !(p.changed & ColumnBit(source));
        int uncover = 0;
        bool shift = false;
        if (!fromWaste) {
            if (p.height[source] == 1) {
                uncover = BONUS_EMPTIES;
            } else {
                shift = OnOwnBase(p, source);
                CardCode beneath = p.column[source][p.height[source] - 2];
                if (FoundationFor(p, beneath) != NO_PILE) uncover = BONUS_UNCOVERS_HOME;
            }
        }
        PileId home = FoundationFor(p, card);
        if (home != NO_PILE && (!restricted || (p.changed & SuitBit(card))))
            Add(f, merits, {source, home}, KIND_HOME, uncover);
        bool emptyTried = false;
        for (PileId c = 0; c < COLUMN_COUNT; ++c) {
            if (c == source || !ColumnTakes(p, c, card)) continue;
            if (restricted && !(p.changed & ColumnBit(c))) continue;
            if (p.height[c] > 0) {
                MoveKind kind = fromWaste ? KIND_WASTE_BUILD : shift ? KIND_SHIFT : KIND_BUILD;
                Add(f, merits, {source, c}, kind, uncover);
            } else if (!emptyTried) {
                // Every empty column is as good as another, and a lone card gains nothing by
                // moving.
                emptyTried = true;
                if (!fromWaste && p.height[source] == 1) continue;
                MoveKind kind = fromWaste ? KIND_WASTE_TO_EMPTY
                                : shift   ? KIND_SHIFT_TO_EMPTY
                                          : KIND_TO_EMPTY;
                Add(f, merits, {source, c}, kind, uncover);
            }
        }
    }

    void AddFoundationMoves(const Position& p, Frame& f, int* merits) {
        for (int i = 0; i < FOUNDATION_COUNT; ++i) {
            CardCode card = p.foundation[i];
            if (card == NO_CARD) continue;
            PileId source = static_cast<PileId>(FIRST_FOUNDATION + i);
            bool restricted = !(p.changed & SuitBit(card));
            bool emptyTried = false;
            for (PileId c = 0; c < COLUMN_COUNT; ++c) {
                if (!ColumnTakes(p, c, card) || (restricted && !(p.changed & ColumnBit(c))))
                    continue;
                if (p.height[c] == 0) {
                    if (emptyTried) continue;
                    emptyTried = true;
                }
                Add(f, merits, {source, c}, KIND_DOWN, 0);
            }
        }
    }

    // A column's or the waste's top card sent home as the only move: one that is safe to send, or
    // with `anyCard` any that can go. False when there is none.
    bool ForcedHome(const Position& p, Frame& f, bool anyCard) {
        for (PileId source = 0; source <= COLUMN_COUNT; ++source) {
            PileId pile = source == COLUMN_COUNT ? PILE_WASTE : source;
            CardCode card = TopOf(p, pile);
            if (card == NO_CARD || !(anyCard || SafeHome(p, card, s_.twosHome))) continue;
            PileId home = FoundationFor(p, card);
            if (home == NO_PILE) continue;
            f.moves[0] = {pile, home};
            f.count = 1;
            return true;
        }
        return false;
    }

    // The moves worth trying from p, best first: a card home alone if one is forced.
    void Generate(const Position& p, Frame& f) {
        f.count = 0;
        f.next = 0;
        f.changed = p.changed;
        if (ForcedHome(p, f, false) || (s_.anyHomeFirst && ForcedHome(p, f, true))) return;
        int merits[MAX_MOVES];
        for (PileId c = 0; c < COLUMN_COUNT; ++c)
            AddCardMoves(p, f, merits, c);
        AddCardMoves(p, f, merits, PILE_WASTE);
        // A capped pass looks for a quick win, and a win of the plain rules is one under the
        // variation.
        if ((s_.variations & VAR_FROM_FOUNDATION) && s_.wasteCap == 0)
            AddFoundationMoves(p, f, merits);
        if (p.stockCount > 0 && (s_.wasteCap == 0 || p.wasteCount < s_.wasteCap)) {
            Add(f, merits, {PILE_STOCK, PILE_WASTE}, KIND_TURN, 0);
        } else if (p.stockCount == 0 && p.wasteCount > 0 && (s_.variations & VAR_REUSE_ONCE) &&
                   !p.redealUsed) {
            Add(f, merits, {PILE_STOCK, PILE_WASTE}, KIND_REDEAL, 0);
        }
    }

    size_t TableBytes() const { return positions_ ? positions_->Bytes() : seen_->Bytes(); }
    size_t Bytes() const { return TableBytes() + frames_.capacity() * sizeof(Frame); }

    // Room for one more frame within the allowance.
    bool ReserveFrame() {
        if (frames_.size() < frames_.capacity()) return true;
        size_t wanted = std::max<size_t>(1024, frames_.capacity() * 2);
        if (TableBytes() + (frames_.capacity() + wanted) * sizeof(Frame) > s_.memoryBytes)
            return false;
        frames_.reserve(wanted);
        peakBytes_ = std::max(peakBytes_, Bytes());
        return true;
    }

    Insertion Meet(const Position& p) {
        if (!positions_) {
            uint64_t key = Key(p);
            return seen_->Insert(s_.hashMask == ~uint64_t{0} ? key : Mix(key & s_.hashMask));
        }
        uint8_t bytes[MAX_ENCODED_POSITION];
        size_t n = Encode(p, p.redealUsed == startRedealUsed_, s_.commute, bytes);
        return positions_->Insert(bytes, n);
    }

    // Counts down to the next look at the clock and the caller's poll: true when the pass must
    // stop. Each look notes the memory held.
    bool TimeToStop(uint32_t& untilCheck, size_t bytes) {
        if (--untilCheck != 0) return false;
        untilCheck = CHECK_EVERY;
        peakBytes_ = std::max(peakBytes_, bytes);
        return Clock::now() >= s_.deadline || (s_.keepGoing && !(*s_.keepGoing)());
    }

    // The start, met and counted: the outcome at once when every card is home already or the
    // table has no room even for it.
    std::optional<PassOutcome> Begin(const TableState& start, Position& p) {
        p = FromTable(start);
        startRedealUsed_ = p.redealUsed;
        std::copy(p.stock, p.stock + p.stockCount, startStock_);
        if (Meet(p) == Insertion::Full) return PassOutcome::OutOfMemory;
        count_ = 1;
        if (p.home == ALL_HOME) return PassOutcome::Won;
        return std::nullopt;
    }

    PassOutcome Search(const TableState& start, std::vector<Move>* solution) {
        Position p;
        if (std::optional<PassOutcome> at = Begin(start, p)) return *at;
        if (!ReserveFrame()) return PassOutcome::OutOfMemory;
        frames_.emplace_back();
        Generate(p, frames_.back());
        uint32_t untilCheck = CHECK_EVERY;
        while (!frames_.empty()) {
            Frame& f = frames_.back();
            if (f.next == f.count) {
                frames_.pop_back();
                if (frames_.empty()) break;
                Frame& parent = frames_.back();
                Unmake(p, parent.moves[parent.next - 1]);
                p.changed = parent.changed;
                continue;
            }
            Move m = f.moves[f.next++];
            Make(p, m, s_.commute);
            Insertion seen = Meet(p);
            if (seen == Insertion::Present) {
                Unmake(p, m);
                p.changed = f.changed;
                continue;
            }
            if (seen == Insertion::Full) return PassOutcome::OutOfMemory;
            ++count_;
            if (p.home == ALL_HOME) {
                for (const Frame& on : frames_)
                    solution->push_back(on.moves[on.next - 1]);
                return PassOutcome::Won;
            }
            if (TimeToStop(untilCheck, Bytes())) return PassOutcome::OutOfTime;
            if (!ReserveFrame()) return PassOutcome::OutOfMemory;
            frames_.emplace_back();
            Generate(p, frames_.back());
        }
        peakBytes_ = std::max(peakBytes_, Bytes());
        return PassOutcome::Exhausted;
    }

    // A position waiting to be expanded by the best-first search: the move from its parent.
    struct Waiting {
        uint32_t parent;  // NO_PARENT for the start
        Move move;
    };
    struct Expanded {
        uint32_t parent;
        Move move;
        uint32_t at;  // where its bytes begin in the store, in units of STORE_UNIT
    };
    static constexpr uint32_t NO_PARENT = UINT32_MAX;
    static constexpr size_t STORE_UNIT = 4;
    // The redeal, the stock's and the waste's counts and cards, the foundations, a byte a column.
    static constexpr size_t MOST_STORED = 3 + 2 * PILE_CAPACITY + FOUNDATION_COUNT + COLUMN_COUNT +
                                          COLUMN_COUNT * COLUMN_SLOTS + STORE_UNIT;

    // A position's bytes in the best-first store, its columns in their own order, so that the moves
    // found from it name the columns of the game. The stock is told by its count while it is the
    // start's own, less the cards turned.
    uint32_t Store(const Position& p) {
        size_t at = store_.size();
        store_.push_back(p.redealUsed);
        store_.push_back(p.stockCount);
        if (p.redealUsed != startRedealUsed_)
            store_.insert(store_.end(), p.stock, p.stock + p.stockCount);
        store_.push_back(p.wasteCount);
        store_.insert(store_.end(), p.waste, p.waste + p.wasteCount);
        store_.insert(store_.end(), p.foundation, p.foundation + FOUNDATION_COUNT);
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            store_.push_back(p.height[c]);
            store_.insert(store_.end(), p.column[c], p.column[c] + p.height[c]);
        }
        store_.resize((store_.size() + STORE_UNIT - 1) / STORE_UNIT * STORE_UNIT);
        return static_cast<uint32_t>(at / STORE_UNIT);
    }

    void Restore(uint32_t at, Position& p) const {
        const uint8_t* in = store_.data() + size_t{at} * STORE_UNIT;
        p.redealUsed = *in++;
        p.stockCount = *in++;
        const CardCode* stock = startStock_;
        if (p.redealUsed != startRedealUsed_) {
            stock = in;
            in += p.stockCount;
        }
        std::copy(stock, stock + p.stockCount, p.stock);
        p.wasteCount = *in++;
        std::copy(in, in + p.wasteCount, p.waste);
        in += p.wasteCount;
        std::copy(in, in + FOUNDATION_COUNT, p.foundation);
        in += FOUNDATION_COUNT;
        p.home = 0;
        for (CardCode top : p.foundation)
            p.home = static_cast<uint8_t>(p.home + FoundationHeight(top));
        const Keys& keys = TheKeys();
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            p.height[c] = *in++;
            p.columnKey[c] = 0;
            for (int i = 0; i < p.height[c]; ++i) {
                p.column[c][i] = *in++;
                p.columnKey[c] ^= keys.column[i][p.column[c][i]];
            }
        }
        p.changed = EVERYTHING_CHANGED;
        RekeyStockAndWaste(p);
    }

    size_t BestFirstBytes() const {
        return seen_->Bytes() + store_.capacity() + expanded_.capacity() * sizeof(Expanded) +
               openBytes_ + open_.capacity() * sizeof(std::vector<Waiting>);
    }

    // Room, within the allowance, for a vector to take one more element, growing as it grows.
    template <typename T>
    bool RoomFor(const std::vector<T>& v, size_t more) const {
        if (v.size() + more <= v.capacity()) return true;
        size_t grown = std::max(v.capacity() * 2, v.size() + more);
        // The old block and the new one are held together while the elements move over.
        return BestFirstBytes() + grown * sizeof(T) <= s_.memoryBytes;
    }

    // Stores p, reached from `parent` by `move`, as expanded; false when the allowance has no room.
    bool Expand(uint32_t parent, Move move, const Position& p) {
        if (expanded_.size() >= NO_PARENT || store_.size() / STORE_UNIT >= NO_PARENT ||
            !RoomFor(expanded_, 1) || !RoomFor(store_, MOST_STORED))
            return false;
        expanded_.push_back({parent, move, Store(p)});
        return true;
    }

    bool Wait(int score, Waiting w) {
        std::vector<Waiting>& bucket = open_[score];
        if (!RoomFor(bucket, 1)) return false;
        size_t before = bucket.capacity();
        bucket.push_back(w);
        openBytes_ += (bucket.capacity() - before) * sizeof(Waiting);
        return true;
    }

    void WinningLine(Waiting last, std::vector<Move>* solution) const {
        solution->push_back(last.move);
        for (uint32_t at = last.parent; expanded_[at].parent != NO_PARENT;
             at = expanded_[at].parent)
            solution->push_back(expanded_[at].move);
        std::reverse(solution->begin(), solution->end());
    }

    // Makes each move of p in turn and, on a position met for the first time, asks `met` with the
    // move made: an outcome from it, or a full table, ends the walk, with p as it was.
    template <typename Met>
    std::optional<PassOutcome> EachNewChild(Position& p, Frame& f, Met met) {
        Generate(p, f);
        for (int i = 0; i < f.count; ++i) {
            Move m = f.moves[i];
            Make(p, m, false);
            std::optional<PassOutcome> stop;
            switch (Meet(p)) {
            case Insertion::Added:
                ++count_;
                stop = met(m);
                break;
            case Insertion::Full: stop = PassOutcome::OutOfMemory; break;
            case Insertion::Present: break;
            }
            Unmake(p, m);
            p.changed = EVERYTHING_CHANGED;
            if (stop) return stop;
        }
        return std::nullopt;
    }

    // The beam: each round, every position of the last is restored and its moves tried; the new
    // positions met are weighed, and the best `beamWidth` are stored as the next round.
    struct Candidate {
        int score;
        uint32_t parent;
        Move move;
    };

    PassOutcome Beam(const TableState& start, std::vector<Move>* solution) {
        Position p;
        if (std::optional<PassOutcome> at = Begin(start, p)) return *at;
        auto width = static_cast<size_t>(s_.beamWidth);
        std::vector<uint32_t> round{0};
        if (!Expand(NO_PARENT, {}, p)) return PassOutcome::OutOfMemory;
        std::vector<Candidate> next;
        round.reserve(width);
        next.reserve(width * 4);
        Frame f;
        uint32_t untilCheck = CHECK_EVERY;
        while (!round.empty()) {
            next.clear();
            for (uint32_t parent : round) {
                Restore(expanded_[parent].at, p);
                std::optional<PassOutcome> stop =
                    EachNewChild(p, f, [&](Move m) -> std::optional<PassOutcome> {
                        if (p.home == ALL_HOME) {
                            WinningLine({parent, m}, solution);
                            return PassOutcome::Won;
                        }
                        if (!RoomFor(next, 1)) return PassOutcome::OutOfMemory;
                        next.push_back({Score(p, *s_.bestFirst), parent, m});
                        return std::nullopt;
                    });
                if (stop) return *stop;
                if (TimeToStop(untilCheck, BestFirstBytes() + next.capacity() * sizeof(Candidate)))
                    return PassOutcome::OutOfTime;
            }
            if (next.size() > width) {
                // The best by score; among equals, those met first.
                std::nth_element(
                    next.begin(), next.begin() + static_cast<std::ptrdiff_t>(width), next.end(),
                    [](const Candidate& a, const Candidate& b) {
                        return std::tie(b.score, a.parent, a.move.source, a.move.target) <
                               std::tie(a.score, b.parent, b.move.source, b.move.target);
                    });
                next.resize(width);
            }
            round.clear();
            for (const Candidate& c : next) {
                Restore(expanded_[c.parent].at, p);
                Make(p, c.move, false);
                round.push_back(static_cast<uint32_t>(expanded_.size()));
                if (!Expand(c.parent, c.move, p)) return PassOutcome::OutOfMemory;
            }
        }
        peakBytes_ = std::max(peakBytes_, BestFirstBytes());
        return PassOutcome::Exhausted;
    }

    PassOutcome BestFirst(const TableState& start, std::vector<Move>* solution) {
        Position p;
        if (std::optional<PassOutcome> at = Begin(start, p)) return *at;
        open_.resize(MAX_SCORE + 1);
        int best = 0;
        open_[0].push_back({NO_PARENT, {}});
        uint32_t untilCheck = CHECK_EVERY;
        Frame f;
        for (;;) {
            while (best > 0 && open_[best].empty())
                --best;
            if (open_[best].empty()) break;
            // Among equals the last met goes first, which keeps the search going deep.
            Waiting w = open_[best].back();
            open_[best].pop_back();
            if (w.parent == NO_PARENT) {
                p = FromTable(start);
            } else {
                Restore(expanded_[w.parent].at, p);
                Make(p, w.move, false);
                if (p.home == ALL_HOME) {
                    WinningLine(w, solution);
                    return PassOutcome::Won;
                }
            }
            if (TimeToStop(untilCheck, BestFirstBytes())) return PassOutcome::OutOfTime;
            auto self = static_cast<uint32_t>(expanded_.size());
            if (!Expand(w.parent, w.move, p)) return PassOutcome::OutOfMemory;
            std::optional<PassOutcome> stop =
                EachNewChild(p, f, [&](Move m) -> std::optional<PassOutcome> {
                    int score = Score(p, *s_.bestFirst);
                    if (!Wait(score, {self, m})) return PassOutcome::OutOfMemory;
                    best = std::max(best, score);
                    return std::nullopt;
                });
            if (stop) return *stop;
        }
        peakBytes_ = std::max(peakBytes_, BestFirstBytes());
        return PassOutcome::Exhausted;
    }

    const PassSettings& s_;
    std::optional<SeenTable> seen_;
    std::optional<PositionTable> positions_;
    std::vector<Frame> frames_;
    uint64_t rng_;
    uint8_t startRedealUsed_ = 0;
    uint64_t count_ = 0;
    size_t peakBytes_ = 0;
    // What the best-first pass and the beam keep.
    std::vector<uint8_t> store_;  // expanded positions' bytes
    std::vector<Expanded> expanded_;
    std::vector<std::vector<Waiting>> open_;  // by score
    size_t openBytes_ = 0;
    CardCode startStock_[PILE_CAPACITY] = {};
};

}  // namespace

PassReport SearchPass(const TableState& start, const PassSettings& settings) {
    PassSettings s = settings;
    if (s.shuffleSeed) s.shuffleSeed = Mix(s.shuffleSeed) | 1;
    Pass pass(s);
    return pass.Run(start);
}

}  // namespace solver
