// hint.cpp: hints that are steps of a verified winning line. A line found is kept with every table
// along it, so that a later hint from any of those tables is answered at once, and Undo to Winnable
// knows those tables winnable without a search. A proven loss is carried forward over the moves
// made after it: no move makes a lost game winnable again.
#include "shell/hint.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <vector>

#include "history/history.h"
#include "model/rules.h"
#include "resources/resource_ids.h"
#include "shell/game_line.h"
#include "shell/hint_search.h"
#include "shell/move_words.h"
#include "shell/safe_home.h"
#include "solver/replay.h"
#include "solver/search.h"
#include "view/keyboard.h"
#include "view/pointer.h"

namespace {

constexpr size_t LINES_KEPT = 16;

// A winning line: the moves, and the tables before each of them and after the last.
struct Line {
    VariationFlags variations;
    std::vector<TableState> positions;
    std::vector<solver::Move> moves;
};

std::deque<Line> lines;  // the newest first
bool lostKnown = false;
TableState lostTable;  // with lostKnown: a table from which no win remains
bool hintsUsed = false;
std::string words;

bool Same(const TableState& a, const TableState& b) {
    return std::memcmp(&a, &b, sizeof(TableState)) == 0;
}

// The table's verdict on the game line: the atlas's word on the deal until a hint was asked.
void ShowTableVerdict() {
    switch (VerdictOfTable()) {
    case TableVerdict::NoHint: ShowDealVerdict(); break;
    case TableVerdict::Winnable: ShowPositionVerdict(PositionVerdict::Winnable); break;
    case TableVerdict::Lost: ShowPositionVerdict(PositionVerdict::Lost); break;
    case TableVerdict::Undecided: ShowPositionVerdict(PositionVerdict::Undecided); break;
    }
}

// The words where the game line shows the verdict, or `shorter` where they do not fit; none gives
// the verdict back its place.
void Say(const std::string& text, const std::string& shorter = "") {
    words = text;
    if (!HasGameLine()) return;
    if (text.empty())
        ShowTableVerdict();
    else
        SayOnGameLine(text.c_str(), shorter.empty() ? nullptr : shorter.c_str());
}

// The line `table` lies on and the index of the move due from it; nullptr when none holds it.
const Line* FindOnLines(const TableState& table, size_t* at) {
    for (const Line& line : lines) {
        if (line.variations != variationFlags) continue;
        for (size_t i = 0; i < line.positions.size(); ++i)
            if (Same(line.positions[i], table)) {
                *at = i;
                return &line;
            }
    }
    return nullptr;
}

// Keeps a won search's line from `start`; false when the model does not play it to the end.
bool KeepLine(const TableState& start, const std::vector<solver::Move>& moves) {
    Line line{variationFlags, {}, moves};
    std::string error;
    if (!solver::ReplayWins(start, variationFlags, moves, &error, &line.positions)) return false;
    lines.push_front(std::move(line));
    if (lines.size() > LINES_KEPT) lines.pop_back();
    return true;
}

// Searches from `position` and keeps what it learns; false when the wait ended otherwise than by
// the search's answer (`end` says how).
bool Judge(HWND window, const TableState& position, double budget, solver::Verdict* verdict,
           WaitEnd* end) {
    solver::SolveReport report = SearchWhileWaiting(window, position, budget, end);
    if (*end != WaitEnd::Answered) return false;
    *verdict = report.verdict;
    if (report.verdict == solver::Verdict::Won && !KeepLine(position, report.moves))
        *verdict = solver::Verdict::Unknown;
    if (report.verdict == solver::Verdict::Lost) {
        lostKnown = true;
        lostTable = position;
    }
    return true;
}

void OfferLineMove(HWND window, const Line& line, size_t at) {
    if (at >= line.moves.size()) {
        Say("");  // every card is home
        return;
    }
    solver::Move m = line.moves[at];
    Say(MoveWords(tableState, m.source, m.target),
        MoveWords(tableState, m.source, m.target, Wording::Short));
    OfferMove(window, m.source, m.target);
}

// Nothing may be carried or lifted while the table is judged and a move offered.
void PutBackCards(HWND window) {
    PutBackLiftedCard(window);
    PutBackCarriedCard(window);
}

}  // namespace

void GiveHint(HWND window) {
    PutBackCards(window);
    hintsUsed = true;
    size_t at = 0;
    const Line* line = FindOnLines(tableState, &at);
    if (line == nullptr) {
        if (lostKnown && Same(lostTable, tableState)) {
            Say(LOST_WORDS);
            return;
        }
        solver::Verdict verdict;
        WaitEnd end;
        TableState position = tableState;
        if (!Judge(window, position, HINT_BUDGET_SECONDS, &verdict, &end)) {
            if (end == WaitEnd::Interrupted) Say("");
            return;
        }
        if (verdict == solver::Verdict::Lost) {
            Say(LOST_WORDS);
            return;
        }
        if (verdict == solver::Verdict::Unknown) {
            Say(UNDECIDED_WORDS);
            return;
        }
        line = &lines.front();
        at = 0;
    }
    OfferLineMove(window, *line, at);
}

void UndoToWinnable(HWND window) {
    PutBackCards(window);
    hintsUsed = true;
    solver::Clock::time_point began = solver::Clock::now();
    // Undo k times lands on record historyCount - 1 - k; k = 0 is the table itself.
    for (int k = 0; k < historyCount; ++k) {
        TableState position = tableState;
        if (k > 0 && !ReadSnapshot(static_cast<int16_t>(historyCount - 1 - k), &position)) break;
        size_t at = 0;
        bool winnable = FindOnLines(position, &at) != nullptr;
        if (!winnable && !(lostKnown && Same(lostTable, position))) {
            double left = UNDO_TO_WINNABLE_SECONDS -
                          std::chrono::duration<double>(solver::Clock::now() - began).count();
            if (left <= 0) {
                Say(OUT_OF_TIME_WORDS);
                return;
            }
            solver::Verdict verdict;
            WaitEnd end;
            if (!Judge(window, position, left < HINT_BUDGET_SECONDS ? left : HINT_BUDGET_SECONDS,
                       &verdict, &end)) {
                if (end == WaitEnd::Interrupted) Say("");
                return;
            }
            winnable = verdict == solver::Verdict::Won;
        }
        if (winnable) {
            // Undo's own command, as often as the player would choose it.
            for (int i = 0; i < k; ++i)
                SendMessage(window, WM_COMMAND, IDM_UNDO, 0);
            Say(WINNABLE_WORDS);
            return;
        }
    }
    Say(NOTHING_WINNABLE_WORDS);
}

void FollowMove(HWND window) {
    // The table before the move is the record before the one the move wrote.
    TableState before = tableState;
    if (lostKnown && ReadSnapshot(static_cast<int16_t>(historyCount - 2), &before) &&
        Same(before, lostTable))
        lostTable = tableState;
    words.clear();
    SendSafeCardsHome(window);
    if (hintsUsed && HasGameLine()) ShowTableVerdict();
}

void FollowUndoOrRedo() {
    words.clear();
    if (hintsUsed && HasGameLine()) ShowTableVerdict();
}

void ForgetHints() {
    lines.clear();
    lostKnown = false;
    hintsUsed = false;
    words.clear();
}

const std::string& HintWords() {
    return words;
}

TableVerdict VerdictOfTable() {
    if (!hintsUsed) return TableVerdict::NoHint;
    size_t at = 0;
    if (FindOnLines(tableState, &at)) return TableVerdict::Winnable;
    if (lostKnown && Same(lostTable, tableState)) return TableVerdict::Lost;
    return TableVerdict::Undecided;
}

bool HintsUsedInGame() {
    return hintsUsed;
}
