// hint_play_test.cpp: hints asked of the whole program, run in the test's own process on the
// headless host: followed from the deal they win it; a lost table says so and Undo to Winnable
// goes back to a table the solver wins; an undecided one says so; Escape after a hint changes
// nothing; a key pressed while the hint thinks ends the wait and is then handled as ever, the
// window repainting under the hourglass meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "history/history.h"
#include "model/rules.h"
#include "model/score.h"
#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "resources/resource_ids.h"
#include "shell/game_line.h"
#include "shell/hint.h"
#include "shell/main_window.h"
#include "shell/move_words.h"
#include "shell/safe_home.h"
#include "solver/solve.h"
#include "view/keyboard.h"

namespace {

constexpr uint32_t CLOCK_OF_GAME_7 = 4;  // the deal comes three seconds after the start
constexpr uint32_t CLOCK_OF_GAME_3 = 0;  // a deal the solver cannot decide in 2 seconds
constexpr int SPADES = 0, HEARTS = 1, DIAMONDS = 2, CLUBS = 3;

CardCode Card(int suit, int rank) {  // rank: Ace 1 .. King 13
    return static_cast<CardCode>(suit * RANKS_PER_SUIT + rank - 1);
}

bool Same(const TableState& a, const TableState& b) {
    return std::memcmp(&a, &b, sizeof(TableState)) == 0;
}

bool AllHome() {
    return std::all_of(std::begin(tableState.foundationTop), std::end(tableState.foundationTop),
                       [](CardCode top) { return top != NO_CARD && CardRank(top) == RANK_KING; });
}

void Post(UINT message, WPARAM wParam) {
    PostMessage(MainWindow(), message, wParam, 0);
    host::headless::QueueEvent(host::Event{});  // back to the loop, which takes the post first
}

// A key for the top-most window: the notice at the start, then the main window.
void QueueKey(int vk) {
    host::Event key;
    key.surface = host::headless::Surfaces().back().id;
    key.vk = vk;
    key.kind = host::EventKind::KeyDown;
    host::headless::QueueEvent(key);
    key.kind = host::EventKind::KeyUp;
    host::headless::QueueEvent(key);
}

// Runs the program from the calendar clock `clock`, Return on the notice, then `step` each time it
// waits for input, until `step` answers false; the host then closes it.
void Play(uint32_t clock, const std::function<bool()>& step, const char* options = "") {
    std::string folder = (std::filesystem::temp_directory_path() / "morvaine-hint-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    host::headless::Reset();
    host::headless::SetUsableScreen(1024, 768);
    host::headless::SetCalendarSeconds(clock);
    inspect::SetProfileDirectory(folder.c_str());
    bool dealt = false, done = false;
    host::headless::SetIdleHook([&]() {
        if (done) return false;
        if (!dealt) {
            dealt = true;
            QueueKey(VK_RETURN);  // the notice's OK; the program then deals
            return true;
        }
        done = !step();
        return !done;
    });
    std::string commandLine = options;
    EXPECT_EQ(WinMain(1, 0, commandLine.data(), SW_SHOWNORMAL), 0);
    host::headless::SetIdleHook(nullptr);
    host::headless::SetWaitHook(nullptr);
    EXPECT_TRUE(done);
    std::filesystem::remove_all(folder);
}

TEST(Hint, FollowedFromTheDealTheHintsWinTheGame) {
    int hints = 0;
    char status[82] = {};
    Play(CLOCK_OF_GAME_7, [&]() {
        if (AllHome() || hints > 1000) {
            GetWindowText(GetDlgItem(MainWindow(), 0), status, sizeof status);
            return false;
        }
        TableState before = tableState;
        int16_t recorded = historyCount;
        GiveHint(MainWindow());
        ++hints;
        const KeyboardPlay& play = CurrentKeyboardPlay();
        EXPECT_TRUE(Same(before, tableState)) << "a hint only shows its move";
        EXPECT_EQ(historyCount, recorded);
        PileId source = play.lifted == NO_PILE ? PILE_STOCK : play.lifted;
        EXPECT_EQ(HintWords(), MoveWords(tableState, source, play.focus)) << "hint " << hints;
        EXPECT_EQ(VerdictOfTable(), TableVerdict::Winnable);
        if (HintWords().empty()) return false;
        Post(WM_KEYDOWN, VK_SPACE);
        return true;
    });
    EXPECT_TRUE(AllHome()) << "after " << hints << " hints";
    // A hint leaves the score alone: the game played from New is scored and its win announced.
    EXPECT_EQ(std::string(status).rfind("YOU WIN !", 0), 0u) << status;
    EXPECT_TRUE(HintsUsedInGame());
}

// The spades at the Eight and the Six, every other suit at the Jack, each Queen under a King of the
// next suit: the Eight of spades laid on the Nine uncovers the Seven, and the game is won; the Nine
// sent home first leaves the Eight nowhere to go, and it is lost.
TableState NineNeededOnTheTableau(const TableState& dealt) {
    TableState t = dealt;
    for (auto& column : t.tableau)
        std::fill(std::begin(column), std::end(column), NO_CARD);
    std::fill(std::begin(t.stock), std::end(t.stock), NO_CARD);
    std::fill(std::begin(t.waste), std::end(t.waste), NO_CARD);
    const int queens[] = {SPADES, HEARTS, DIAMONDS, CLUBS};
    for (int c = 0; c < 7; ++c) {
        t.tableau[c][0] = Card(queens[c / 2], 12);
        t.tableau[c][1] = Card((queens[c / 2] + 1) % 4, 13);
    }
    t.tableau[7][0] = Card(CLUBS, 12);
    t.tableau[7][1] = Card(SPADES, 13);
    t.tableau[7][2] = Card(SPADES, 9);
    t.tableau[8][0] = Card(SPADES, 7);
    t.tableau[8][1] = Card(SPADES, 8);
    t.tableau[9][0] = Card(SPADES, 11);
    t.tableau[9][1] = Card(SPADES, 11);
    t.waste[0] = Card(SPADES, 10);
    t.waste[1] = Card(SPADES, 10);
    t.waste[2] = Card(SPADES, 9);
    for (int f = 0; f < FOUNDATION_COUNT; ++f)
        t.foundationTop[f] = Card(f / 2, 11);
    t.foundationTop[0] = Card(SPADES, 8);
    t.foundationTop[1] = Card(SPADES, 6);
    t.redealUsed = 0;
    return t;
}

// Puts `table` on the program's table as a freshly dealt one: the history starts from it.
void LayTable(const TableState& table) {
    tableState = table;
    ResetHistory();
    InvalidateRect(MainWindow(), nullptr, TRUE);
}

TEST(Hint, ALostTableSaysSoAndUndoToWinnableGoesBackToATableTheSolverWins) {
    TableState winnable{};
    int phase = 0;
    Play(
        CLOCK_OF_GAME_7,
        [&]() {
            HWND window = MainWindow();
            switch (phase++) {
            case 0:
                winnable = NineNeededOnTheTableau(tableState);
                EXPECT_TRUE(HoldsEveryCardOnce(winnable));
                LayTable(winnable);
                // The Nine of spades, column 8's top, sent home from the keyboard.
                OfferMove(window, 7, FIRST_FOUNDATION);
                Post(WM_KEYDOWN, VK_SPACE);
                return true;
            case 1: {
                EXPECT_EQ(historyCount, 2);
                EXPECT_EQ(tableState.foundationTop[0], Card(SPADES, 9));
                TableState lost = tableState;
                int16_t scoreBefore = score;
                GiveHint(window);
                EXPECT_EQ(HintWords(), LOST_WORDS);
                EXPECT_EQ(VerdictOfTable(), TableVerdict::Lost);
                EXPECT_TRUE(Same(lost, tableState));
                EXPECT_EQ(CurrentKeyboardPlay().lifted, NO_PILE);
                UndoToWinnable(window);
                EXPECT_EQ(HintWords(), WINNABLE_WORDS);
                char line[128] = {};
                GetGameLineText(line, sizeof line);
                EXPECT_STREQ(line, " Game 7: Can be won from here");
                EXPECT_TRUE(Same(tableState, winnable)) << "one Undo back";
                EXPECT_EQ(historyCount, 1);
                EXPECT_EQ(scoringOn, 0) << "as after an Undo";
                EXPECT_EQ(score, scoreBefore);
                solver::SolveReport report = solver::Solve(tableState, {});
                EXPECT_EQ(report.verdict, solver::Verdict::Won);
                // Redo, as after an Undo, brings the lost table back.
                Post(WM_COMMAND, IDM_REDO);
                return true;
            }
            case 2: {
                EXPECT_EQ(historyCount, 2);
                char line[128] = {};
                GetGameLineText(line, sizeof line);
                EXPECT_STREQ(line, " Game 7: cannot be won")
                    << "what is known of the table brought back";
                return false;
            }
            }
            return false;
        },
        "--extras");
}

int CardsHome() {
    int n = 0;
    for (CardCode top : tableState.foundationTop)
        n += top == NO_CARD ? 0 : CardRank(top) + 1;
    return n;
}

// The Eight of spades laid on the Nine uncovers the Seven, which both Sixes home make safe: with
// Send Safe Cards Home on, it goes up, and every card it makes safe after it, each as a move of its
// own, scored and undone one at a time. The classic program sends nothing.
TEST(Hint, SafeCardsGoHomeOneMoveEachAndNotInTheClassicProgram) {
    int phase = 0, home = 0;
    int16_t scoreBefore = 0, recorded = 0;
    Play(
        CLOCK_OF_GAME_7,
        [&]() {
            HWND window = MainWindow();
            switch (phase++) {
            case 0:
                LayTable(NineNeededOnTheTableau(tableState));
                home = CardsHome();
                scoreBefore = score;
                Post(WM_COMMAND, IDM_SAFE_CARDS_HOME);
                return true;
            case 1:
                EXPECT_TRUE(SafeCardsGoHome());
                EXPECT_EQ(historyCount, 1) << "nothing was safe yet";
                OfferMove(window, 8, 7);
                Post(WM_KEYDOWN, VK_SPACE);
                return true;
            case 2: {
                int sent = CardsHome() - home;
                EXPECT_GE(sent, 4) << "the Seven, the Eight, the two Nines";
                EXPECT_EQ(historyCount, 2 + sent) << "each card a move of its own";
                EXPECT_EQ(score, scoreBefore + 2 * sent);
                PileId source, foundation;
                EXPECT_FALSE(NextSafeCard(tableState, &source, &foundation));
                home += sent;
                recorded = historyCount;
                Post(WM_COMMAND, IDM_UNDO);
                return true;
            }
            case 3:
                EXPECT_EQ(CardsHome(), home - 1) << "Undo takes back one card";
                EXPECT_EQ(historyCount, recorded - 1);
                Post(WM_COMMAND, IDM_CLASSIC_MODE);
                return true;
            case 4: {
                EXPECT_FALSE(SafeCardsGoHome());
                LayTable(NineNeededOnTheTableau(tableState));
                home = CardsHome();
                OfferMove(window, 8, 7);
                Post(WM_KEYDOWN, VK_SPACE);
                return true;
            }
            case 5:
                EXPECT_EQ(historyCount, 2) << "the move alone";
                EXPECT_EQ(CardsHome(), home);
                return false;
            }
            return false;
        },
        "--extras");
    EXPECT_EQ(phase, 6);
}

TEST(Hint, EscapeAfterAHintChangesNothing) {
    TableState before{};
    int16_t scoreBefore = 0, recorded = 0;
    int phase = 0;
    Play(CLOCK_OF_GAME_7, [&]() {
        switch (phase++) {
        case 0:
            before = tableState;
            scoreBefore = score;
            recorded = historyCount;
            GiveHint(MainWindow());
            EXPECT_FALSE(HintWords().empty());
            Post(WM_KEYDOWN, VK_ESCAPE);
            return true;
        case 1:
            EXPECT_TRUE(Same(before, tableState));
            EXPECT_EQ(score, scoreBefore);
            EXPECT_EQ(historyCount, recorded);
            EXPECT_EQ(CurrentKeyboardPlay().lifted, NO_PILE);
            return false;
        }
        return false;
    });
}

TEST(Hint, AnUndecidedTableSaysSoAndTheWindowRepaintsUnderTheHourglassMeanwhile) {
    int waits = 0;
    bool hourglass = true, repainted = true;
    Play(CLOCK_OF_GAME_3, [&]() {
        TableState before = tableState;
        InvalidateRect(MainWindow(), nullptr, TRUE);
        host::headless::SetWaitHook([&](uint32_t, uint32_t) {
            ++waits;
            for (const inspect::WindowInfo& w : inspect::Windows())
                if (w.hwnd == MainWindow()) hourglass = hourglass && w.cursor == "wait";
            repainted = repainted && inspect::UpdateRects(MainWindow()).empty();
        });
        GiveHint(MainWindow());
        host::headless::SetWaitHook(nullptr);
        EXPECT_EQ(HintWords(), UNDECIDED_WORDS);
        EXPECT_EQ(VerdictOfTable(), TableVerdict::Undecided);
        EXPECT_TRUE(Same(before, tableState));
        return false;
    });
    EXPECT_GT(waits, 0) << "the search looked at the queue";
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(repainted);
}

TEST(Hint, AKeyPressedWhileTheHintThinksEndsTheWaitAndIsHandledAfterIt) {
    int phase = 0;
    PileId focusBefore = NO_PILE;
    Play(CLOCK_OF_GAME_3, [&]() {
        switch (phase++) {
        case 0:
            focusBefore = CurrentKeyboardPlay().focus;
            QueueKey(VK_RIGHT);
            GiveHint(MainWindow());
            EXPECT_EQ(HintWords(), "") << "the wait ended before the budget";
            return true;
        case 1:
            EXPECT_NE(CurrentKeyboardPlay().focus, focusBefore) << "the key moved the focus";
            for (const inspect::WindowInfo& w : inspect::Windows()) {
                if (w.hwnd == MainWindow()) {
                    EXPECT_EQ(w.cursor, "arrow") << "the hourglass went with the wait";
                }
            }
            return false;
        }
        return false;
    });
}

// The close box pressed while a hint thinks ends the wait and the program, which touches nothing
// of the game after its window has gone.
TEST(Hint, TheWindowClosedWhileTheHintThinksEndsTheProgram) {
    bool gone = false;
    Play(CLOCK_OF_GAME_3, [&]() {
        host::Event close;
        close.kind = host::EventKind::Close;
        close.surface = inspect::SurfaceOf(MainWindow());
        host::headless::QueueEvent(close);
        GiveHint(MainWindow());
        gone = !IsWindow(MainWindow());
        return false;
    });
    EXPECT_TRUE(gone);
}

}  // namespace
