// spoken_test.cpp: what keyboard play has a screen reader say, key by key, on laid-out tables: the
// focused place with its top card, a lifted card, a card put back, moves made and refused, and the
// stock turned; the pointer says nothing.
#include <string>
#include <vector>

#include "platform/inspect.h"
#include "tests/view/table_setup.h"
#include "tests/view/table_window.h"
#include "view/keyboard.h"

namespace {

// Card codes: suit x 13 + rank, the suits spades, hearts, diamonds, clubs.
constexpr CardCode ACE_SPADES = 0, SIX_SPADES = 5, SEVEN_SPADES = 6, KING_SPADES = 12;
constexpr CardCode SEVEN_HEARTS = 19, TEN_CLUBS = 48;

std::vector<std::string> said;

class Spoken : public TableWindowTest {
  protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        inspect::HearAnnouncements([](const std::string& text) { said.push_back(text); });
        LayTable();
    }
    // Column 1 Seven of Spades on a King, column 2 Seven of Hearts, column 3 Ace of Spades on a
    // Ten, column 4 Six of Spades, two cards in the stock (the Two of Hearts on top of the Four of
    // Spades), nothing lifted and nothing said.
    void LayTable() {
        said.clear();
        EmptyTable();
        SetColumn(0, {KING_SPADES, SEVEN_SPADES});
        SetColumn(1, {SEVEN_HEARTS});
        SetColumn(2, {TEN_CLUBS, ACE_SPADES});
        SetColumn(3, {SIX_SPADES});
        FillStock(2);
        ResetKeyboardPlay();
        PaintWhole();
    }
    void TearDown() override {
        inspect::HearAnnouncements(nullptr);
        TableWindowTest::TearDown();
    }
};

struct Case {
    const char* what;
    std::vector<WPARAM> keys;
    std::vector<std::string> expected;  // one sentence a key, in order
};

TEST_F(Spoken, EachPlayKeySaysWhatItDid) {
    const Case cases[] = {
        {"the focus moving over the places",
         {VK_DOWN, VK_RIGHT, VK_END, VK_UP, VK_UP},
         {"column 1, Seven of Spades", "column 2, Seven of Hearts", "column 10, empty",
          "waste, empty", "foundation 1, empty"}},
        {"a card lifted, put back, lifted and dropped where it may go",
         {VK_DOWN, VK_SPACE, VK_ESCAPE, VK_SPACE, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_SPACE},
         {"column 1, Seven of Spades", "Seven of Spades lifted", "Seven of Spades put back",
          "Seven of Spades lifted", "column 2, Seven of Hearts", "column 3, Ace of Spades",
          "column 4, Six of Spades", "Seven of Spades cannot go on column 4"}},
        {"a card dropped on its own place goes back",
         {VK_DOWN, VK_SPACE, VK_SPACE},
         {"column 1, Seven of Spades", "Seven of Spades lifted", "Seven of Spades put back"}},
        {"Return sends a card home, or to an empty column",
         {VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RETURN, VK_LEFT, VK_RETURN},
         {"column 1, Seven of Spades", "column 2, Seven of Hearts", "column 3, Ace of Spades",
          "Ace of Spades to foundation 1", "column 2, Seven of Hearts",
          "Seven of Hearts to column 5"}},
        {"a card moved down onto another",
         {VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_SPACE, VK_HOME, VK_SPACE},
         {"column 1, Seven of Spades", "column 2, Seven of Hearts", "column 3, Ace of Spades",
          "column 4, Six of Spades", "Six of Spades lifted", "column 1, Seven of Spades",
          "Six of Spades to column 1"}},
        {"the stock turned until it is empty",
         {VK_SPACE, VK_SPACE, VK_SPACE},
         {"Two of Hearts turned onto the waste, 1 left in the stock",
          "Four of Spades turned onto the waste, 0 left in the stock", "the stock is empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayTable();
        for (WPARAM key : c.keys)
            Key(key);
        EXPECT_EQ(said, c.expected);
    }
}

TEST_F(Spoken, ThePointerSaysNothing) {
    Mouse(WM_LBUTTONDOWN, 10, 300);
    Mouse(WM_LBUTTONUP, 10, 300, 0);
    EXPECT_TRUE(said.empty());
}

}  // namespace
