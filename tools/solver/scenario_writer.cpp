// scenario_writer.cpp: plays each move through the model while it writes the pointer commands for
// it, so that every point written is checked against the hit tests on the table as it then stands.
#include "tools/solver/scenario_writer.h"

#include <algorithm>
#include <optional>

#include "model/game_number.h"
#include "model/rules.h"
#include "view/geometry.h"
#include "view/scroll.h"

namespace solver {

namespace {

// The lowest row of the client area above the status bar.
constexpr int16_t LOWEST_FREE_Y = SCENARIO_CLIENT_HEIGHT - STATUS_BAR_HEIGHT - 1;
// A card is pressed only where at least this many of its rows show, so that the press lands well
// inside what the player sees; a column that shows less is scrolled first.
constexpr int MIN_VISIBLE_ROWS = 20;

struct Point {
    int16_t x;
    int16_t y;
};

std::string CardName(CardCode card) {
    static const char ranks[] = "A23456789TJQK";
    static const char suits[] = "SHDC";
    return {ranks[CardRank(card)], suits[CardSuit(card)]};
}

std::string PileName(PileId pile) {
    if (IsColumn(pile)) return "column " + std::to_string(pile);
    if (IsFoundation(pile)) return "foundation " + std::to_string(pile);
    return pile == PILE_WASTE ? "waste" : "stock";
}

std::string PointText(Point p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

// The point nearest the middle of the visible part of a pile's top place that a press hits, at the
// present scroll position. A column's card is pressed only below the upper area, where the release
// of a click finds the column again.
std::optional<Point> PressPoint(PileId pile) {
    int16_t count = PileCount(pile);
    if (pile != PILE_STOCK && count == 0) return std::nullopt;
    POINT place = PilePosition(pile, static_cast<int16_t>(pile == PILE_STOCK ? 0 : count - 1));
    int top = place.y;
    int bottom = std::min<int>(place.y + cardMetrics.cardHeight - 1, LOWEST_FREE_Y);
    if (IsColumn(pile)) top = std::max<int>(top, TableauTop() + 1);
    top = std::max(top, 0);
    if (bottom - top + 1 < MIN_VISIBLE_ROWS) return std::nullopt;
    int left = place.x;
    int right = place.x + cardMetrics.cardWidth - 1;
    int midX = (left + right) / 2;
    int midY = (top + bottom) / 2;
    // Scan outwards from the middle: nearest rows first, in each the nearest columns first.
    for (int dy = 0; midY - dy >= top || midY + dy <= bottom; ++dy) {
        for (int y : {midY - dy, midY + dy}) {
            if (y < top || y > bottom) continue;
            for (int dx = 0; midX - dx >= left || midX + dx <= right; ++dx) {
                for (int x : {midX - dx, midX + dx}) {
                    if (x < left || x > right) continue;
                    if (HitTestPress(static_cast<int16_t>(x), static_cast<int16_t>(y)) == pile)
                        return Point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
                }
            }
        }
    }
    return std::nullopt;
}

// Finds the scroll position nearest the present one at which the pile's top card can be pressed,
// writes the scroll-bar clicks that reach it, and answers the press point.
std::optional<Point> ReachPile(PileId pile, Scenario* scenario) {
    int16_t start = scrollPosition;
    for (int distance = 0; distance <= SCROLL_MAX; ++distance) {
        for (int position : {start - distance, start + distance}) {
            if (position < 0 || position > SCROLL_MAX) continue;
            scrollPosition = static_cast<int16_t>(position);
            std::optional<Point> point = PressPoint(pile);
            if (!point) continue;
            for (int step = start; step != position; step += position > start ? 1 : -1) {
                scenario->lines.push_back(position > start ? "scroll down" : "scroll up");
                ++scenario->scrolls;
            }
            return point;
        }
    }
    scrollPosition = start;
    return std::nullopt;
}

// A point where a carried card released is dropped on `target`: the middle of a foundation's place,
// or a column's band halfway down the free part of the tableau area.
std::optional<Point> DropPoint(PileId target) {
    POINT place = PilePosition(target, 0);
    Point p{static_cast<int16_t>(place.x + cardMetrics.cardWidth / 2),
            static_cast<int16_t>(place.y + cardMetrics.cardHeight / 2)};
    if (IsColumn(target)) p.y = static_cast<int16_t>((TableauTop() + 1 + LOWEST_FREE_Y) / 2);
    if (HitTestDrop(p.x, p.y) != target) return std::nullopt;
    return p;
}

bool TurnTheStock(int number, Scenario* scenario, std::string* error) {
    std::optional<Point> point = PressPoint(PILE_STOCK);
    if (!point || TurnStock() != OUTCOME_TURNED) {
        *error = "move " + std::to_string(number) + ": the stock does not turn";
        return false;
    }
    scenario->lines.push_back("click " + PointText(*point) + "  # " + std::to_string(number) +
                              ": turn " + CardName(tableState.waste[PileCount(PILE_WASTE) - 1]));
    return true;
}

// One card from its pile to the target: a click where the automatic destination is the target,
// otherwise a drag from the card to the target.
bool MoveCard(int number, Move move, Scenario* scenario, std::string* error) {
    std::string where = "move " + std::to_string(number) + " (" + PileName(move.source) + " to " +
                        PileName(move.target) + "): ";
    std::optional<Point> press = ReachPile(move.source, scenario);
    if (!press) {
        *error = where + "no point on the screen presses the card";
        return false;
    }
    CardCode card = TakeCard(move.source);
    if (card == NO_CARD) {
        *error = where + "nothing to take";
        return false;
    }
    std::string comment = "  # " + std::to_string(number) + ": " + CardName(card) + " " +
                          PileName(move.source) + " to " + PileName(move.target);
    bool click = FindDestination(card, move.source) == move.target &&
                 HitTestDrop(press->x, press->y) == move.source;
    std::optional<Point> release = click ? press : DropPoint(move.target);
    if (!release) {
        DropCard(card, move.source, NO_PILE);
        *error = where + "no point drops on the target";
        return false;
    }
    MoveOutcome expected = IsFoundation(move.target) ? OUTCOME_TO_FOUNDATION : OUTCOME_TO_COLUMN;
    if (DropCard(card, move.source, move.target) != expected) {
        *error = where + "the rules refuse " + CardName(card);
        return false;
    }
    scenario->lines.push_back(click ? "click " + PointText(*press) + comment
                                    : "drag " + PointText(*press) + " " + PointText(*release) +
                                          comment);
    return true;
}

bool AllKingsHome() {
    for (CardCode top : tableState.foundationTop)
        if (top == NO_CARD || CardRank(top) != RANK_KING) return false;
    return true;
}

}  // namespace

uint32_t ClockForSeed(uint16_t seed) {
    return (seed + GAME_COUNT - SECONDS_BEFORE_FIRST_DEAL) % GAME_COUNT;
}

uint16_t SeedForClock(uint32_t clock) {
    return static_cast<uint16_t>((clock + SECONDS_BEFORE_FIRST_DEAL) % GAME_COUNT);
}

bool WriteScenario(const TableState& dealt, uint16_t seed, const std::vector<Move>& moves,
                   const std::string& dumpFile, Scenario* scenario, std::string* error) {
    tableState = dealt;
    variationFlags = 0;
    ApplySizeClass(SIZE_LARGE);
    scrollPosition = 0;
    int turns = 0;
    for (const Move& m : moves)
        turns += m.source == PILE_STOCK;

    Scenario s;
    s.moves = static_cast<int>(moves.size());
    s.lines = {
        "# A won game with both variations off (one pass through the stock, no card back from a",
        "# foundation), dealt from seed " + std::to_string(seed) +
            ", played with the mouse on the large cards.",
        "# Run: morvaine-headless --screen " + std::string(SCENARIO_SCREEN) + " --game " +
            std::to_string(seed) +
            " SCRIPT, with a settings folder that sets no variation (or --clock " +
            std::to_string(ClockForSeed(seed)) + " in place of --game).",
        "# " + std::to_string(moves.size()) + " moves: " + std::to_string(turns) +
            " stock turns, " + std::to_string(moves.size() - turns) + " cards moved.",
        "button " + std::to_string(IDC_DIALOG_OK),
        "wait " + std::to_string(SPLASH_WAIT_MS),
    };
    for (size_t i = 0; i < moves.size(); ++i) {
        int number = static_cast<int>(i + 1);
        bool played = moves[i].source == PILE_STOCK ? TurnTheStock(number, &s, error)
                                                    : MoveCard(number, moves[i], &s, error);
        if (!played) return false;
    }
    if (!AllKingsHome()) {
        *error = "the moves end with a foundation that is not topped by a King";
        return false;
    }
    s.lines.push_back("# Every card is home, and the status bar announces the win.");
    s.lines.push_back("dump " + dumpFile);
    *scenario = std::move(s);
    return true;
}

}  // namespace solver
