// script_replay.cpp: a press is a hit test and a take, a release a drop hit test and a drop, as the
// pointer does them; the rest of the program is not needed to judge where the cards go.
#include "tests/solver/script_replay.h"

#include <cstdlib>
#include <sstream>

#include "tools/solver/scenario_writer.h"
#include "view/geometry.h"
#include "view/scroll.h"

namespace {

// Replays a script of pointer commands on the global table, so that a test can tell which moves it
// makes. Run feeds each line to Play, which splits it and calls Click, Drag or Scroll. Click and
// Drag take a card through Press, drop it, and hand the outcome to Record, which logs the move and
// its score. The caller sets tableState first; the size class and scroll position are set here,
// because the hit tests depend on them. The first failure ends the run.
constexpr int CLICK_TOLERANCE = 2;

struct Point {
    int16_t x;
    int16_t y;
};

bool Completed(MoveOutcome outcome) {
    return outcome == OUTCOME_TO_COLUMN || outcome == OUTCOME_TO_FOUNDATION;
}

// A point the player can reach on the table: inside the client area, above the status bar.
bool OnTable(Point p) {
    return p.x >= 0 && p.x < solver::SCENARIO_CLIENT_WIDTH && p.y >= 0 &&
           p.y < solver::SCENARIO_CLIENT_HEIGHT - solver::STATUS_BAR_HEIGHT;
}

class Replayer {
  public:
    Replay Run(const std::vector<std::string>& lines) {
        ApplySizeClass(SIZE_LARGE);
        scrollPosition = 0;
        for (size_t i = 0; i < lines.size() && replay_.error.empty(); ++i) {
            // Numbers start at 1 and count blank and comment lines too, so an error names the line
            // as an editor shows it.
            line_ = static_cast<int>(i + 1);
            Play(StripComment(lines[i]));
        }
        return replay_;
    }

  private:
    static std::string StripComment(const std::string& line) {
        size_t hash = line.find('#');
        return hash == std::string::npos ? line : line.substr(0, hash);
    }

    void Fail(const std::string& why) {
        replay_.error = "line " + std::to_string(line_) + ": " + why;
    }

    void Play(const std::string& text) {
        std::istringstream in(text);
        std::string command;
        if (!(in >> command)) return;
        std::vector<int> n;
        std::string word;
        while (in >> word)
            n.push_back(std::atoi(word.c_str()));
        auto point = [&](size_t at) {
            return Point{static_cast<int16_t>(n[at]), static_cast<int16_t>(n[at + 1])};
        };
        if (command == "click" && n.size() == 2) {
            Click(point(0));
        } else if (command == "drag" && n.size() >= 4) {
            Drag(point(0), point(2));
        } else if (command == "scroll") {
            Scroll(text);
        } else if (command == "dump") {
            replay_.dumpFile = text.substr(text.find("dump") + 5);
            while (!replay_.dumpFile.empty() && replay_.dumpFile.back() == ' ')
                replay_.dumpFile.pop_back();
        } else if (command != "button" && command != "wait") {
            Fail("not a command of a played game: " + text);
        }
    }

    void Scroll(const std::string& text) {
        bool down = text.find("down") != std::string::npos;
        if (down ? scrollPosition >= SCROLL_MAX : scrollPosition <= 0)
            return Fail("the scroll bar is at its end");
        scrollPosition = static_cast<int16_t>(scrollPosition + (down ? 1 : -1));
        ++(down ? replay_.scrollsDown : replay_.scrollsUp);
    }

    // The pile a press takes a card from; NO_PILE, after Fail, when it takes nothing that shows.
    PileId Press(Point p, CardCode* card) {
        PileId pile = OnTable(p) ? HitTestPress(p.x, p.y) : NO_PILE;
        // Scrolled cards slide up under the upper area, where the player cannot see them. This is
        // tested before TakeCard, so the table is still untouched on failure.
        if (IsColumn(pile) && p.y <= TableauTop()) {
            Fail("press on a column card hidden by the upper area");
            return NO_PILE;
        }
        *card = TakeCard(pile);
        if (*card == NO_CARD) {
            Fail("press takes no card");
            return NO_PILE;
        }
        // The caller now holds the card and must end with DropCard on every path, failures
        // included.
        return pile;
    }

    void Record(PileId source, PileId target, MoveOutcome outcome) {
        if (!Completed(outcome)) return Fail("the card went back to " + std::to_string(source));
        replay_.moves.push_back({source, target, outcome});
        if (outcome == OUTCOME_TO_FOUNDATION) replay_.score += 2;
    }

    void Click(Point p) {
        // The stock comes before Press because pressing it turns cards and takes none.
        if (OnTable(p) && HitTestPress(p.x, p.y) == PILE_STOCK) {
            if (TurnStock() != OUTCOME_TURNED) return Fail("the stock does not turn");
            replay_.moves.push_back({PILE_STOCK, PILE_WASTE, OUTCOME_TURNED});
            replay_.score -= 1;
            return;
        }
        CardCode card = NO_CARD;
        PileId source = Press(p, &card);
        if (source == NO_PILE) return;
        // The same point is tested again as a release, since press and drop hit tests may name
        // different piles.
        if (HitTestDrop(p.x, p.y) != source) {
            DropCard(card, source, NO_PILE);
            return Fail("the release of a click is not on the card's own pile");
        }
        PileId target = FindDestination(card, source);
        Record(source, target, DropCard(card, source, target));
    }

    void Drag(Point from, Point to) {
        if (OnTable(from) && HitTestPress(from.x, from.y) == PILE_STOCK)
            return Fail("drag from the stock");
        CardCode card = NO_CARD;
        PileId source = Press(from, &card);
        if (source == NO_PILE) return;
        PileId target = HitTestDrop(to.x, to.y);
        bool isClick = std::abs(to.x - from.x) <= CLICK_TOLERANCE &&
                       std::abs(to.y - from.y) <= CLICK_TOLERANCE;
        if (!OnTable(to) || target == source || isClick) {
            DropCard(card, source, NO_PILE);
            return Fail("a drag must end on another pile");
        }
        Record(source, target, DropCard(card, source, target));
    }

    Replay replay_;
    int line_ = 0;
};

}  // namespace

Replay ReplayScript(const std::vector<std::string>& lines) {
    return Replayer().Run(lines);
}
