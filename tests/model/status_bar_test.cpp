// status_bar_test.cpp: the score's text and the status bar's visibility, on a STATIC window of the
// stand-in.
#include <gtest/gtest.h>

#include <string>

#include "model/score.h"
#include "tests/model/table_fixture.h"

namespace {

// Checks what the score functions do to a real window: the text they write and whether the bar is
// visible. The suite creates one parent with a STATIC child and shares them among its tests, while
// each test attaches the bar, empties its text and resets the score first. The model writes to the
// attached window, and the tests read the result back through the window functions.
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class StatusBarTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASS wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "StatusBarTestParent";
        RegisterClass(&wc);
        parent = CreateWindow("StatusBarTestParent", "score", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                              0, 0, 0, nullptr);
        bar = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 230, 376, 20, parent,
                           0, 0, nullptr);
        ShowWindow(parent, SW_SHOW);
    }
    void SetUp() override {
        ASSERT_NE(bar, 0);
        SetStatusBarWindow(bar);
        SetWindowText(bar, "");
        ShowWindow(bar, SW_SHOW);
        score = 0;
        scoringOn = 0;
        ClearTable();
    }
    void TearDown() override { SetStatusBarWindow(0); }

    static std::string Text() {
        char text[100] = {};
        GetWindowText(bar, text, sizeof text);
        return text;
    }
    static bool Visible() { return IsWindowVisible(bar) != 0; }

    static HWND parent, bar;
};

HWND StatusBarTest::parent;
HWND StatusBarTest::bar;

TEST_F(StatusBarTest, TheScoreIsShownWithItsSignAndATrailingBlank) {
    struct Case {
        int16_t score;
        const char* text;
    };
    const Case cases[] = {
        {0, "Score: 0 "},       {-5, "Score: -5 "},       {144, "Score: 144 "},
        {9999, "Score: 9999 "}, {-9999, "Score: -9999 "},
    };
    for (const Case& c : cases) {
        score = c.score;
        ShowScore();
        EXPECT_EQ(Text(), c.text);
    }
    score = 9998;
    AddScore(2);
    EXPECT_EQ(Text(), "Score: 9999 ");
}

// Switching scoring on rewrites the text from the current score, while switching it off only hides
// the bar. That is why the winning text survives the hiding and disappears with the next
// SCORING_ON.
TEST_F(StatusBarTest, ModesShowHideAndAnnounceTheWin) {
    score = 12;
    SetScoringMode(SCORING_OFF);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Text(), "");  // hiding leaves the text alone
    SetScoringMode(SCORING_ON);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "Score: 12 ");
    score = 144;
    SetScoringMode(SCORING_WON);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "YOU WIN !   Score: 144 ");
    SetScoringMode(SCORING_OFF);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Text(), "YOU WIN !   Score: 144 ");
    // The next New shows the score carried over.
    SetScoringMode(SCORING_ON);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "Score: 144 ");
}

TEST_F(StatusBarTest, AGameThatIsNotScoredIsNeverAnnounced) {
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        // Halving the index gives each suit two foundations, so all eight Kings are up and only
        // the scoring mode can hold back the win.
        SetFoundation(f, Card(Suit(f / 2), KING));
    }
    score = 30;
    SetScoringMode(SCORING_OFF);
    CheckEndOfGame();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(scoringOn, 0);
    EXPECT_EQ(Text(), "");
    SetScoringMode(SCORING_ON);
    CheckEndOfGame();
    EXPECT_EQ(Text(), "YOU WIN !   Score: 30 ");
    // After the win moves no longer count.
    ScoreMove(OUTCOME_FOUNDATION_TO_COLUMN);
    EXPECT_EQ(score, 30);
    EXPECT_EQ(Text(), "YOU WIN !   Score: 30 ");
}

}  // namespace
