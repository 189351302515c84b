// edit_text_test.cpp: the edit control's text model: limit, selection, deleting, line breaks.
#include "platform/user/edit_scroll.h"
#include "platform/user/edit_text.h"

#include <gtest/gtest.h>

namespace {

using user::EditResult;
using user::EditText;
using user::Selection;

EditText Typed(const char* text, size_t limit = 0) {
    EditText e;
    if (limit) e.setLimit(limit);
    for (const char* p = text; *p; ++p)
        e.replaceSelection(std::string_view(p, 1));
    return e;
}

TEST(EditText, TypingPastTheLimitChangesNothing) {
    EditText e = Typed("abcde", 5);
    EXPECT_EQ(e.text(), "abcde");
    EXPECT_EQ(e.replaceSelection("f"), EditResult::TooLong);
    EXPECT_EQ(e.text(), "abcde");
    EXPECT_EQ(e.caret(), 5u);
    // Replacing a selection of the same length still fits.
    e.select(1, 3);
    // 5 - 2 + 2 = 5 is still within the limit. The caret ends behind the new text, at 1 + 2 = 3.
    EXPECT_EQ(e.replaceSelection("XY"), EditResult::Changed);
    EXPECT_EQ(e.text(), "aXYde");
    EXPECT_EQ(e.caret(), 3u);
    EXPECT_FALSE(e.hasSelection());
}

TEST(EditText, SetTextIgnoresTheLimitAndTheUserMayStillShortenIt) {
    EditText e;
    e.setLimit(3);
    e.setText("abcdef");
    EXPECT_EQ(e.text(), "abcdef");
    EXPECT_EQ(e.caret(), 0u);
    // setText left the caret at 0, where a backspace would have nothing to take, so it is moved to
    // the end first.
    e.moveCaret(6, Selection::Collapse);
    EXPECT_EQ(e.replaceSelection("g"), EditResult::TooLong);
    EXPECT_EQ(e.deleteBackward(), EditResult::Changed);
    EXPECT_EQ(e.text(), "abcde");
}

TEST(EditText, LimitZeroMeansTheLargest) {
    EditText e;
    e.setLimit(0);
    EXPECT_EQ(e.limit(), EditText::LARGEST_LIMIT);
    EXPECT_EQ(EditText().limit(), EditText::DEFAULT_LIMIT);
}

TEST(EditText, BackspaceAndDeleteTakeTheSelectionOrOneCharacter) {
    struct Case {
        size_t anchor, caret;
        bool forward;
        const char* after;
        size_t caretAfter;
        EditResult result;
    };
    static const Case cases[] = {
        {3, 3, false, "abde", 2, EditResult::Changed},
        {3, 3, true, "abce", 3, EditResult::Changed},
        {0, 0, false, "abcde", 0, EditResult::Unchanged},
        {5, 5, true, "abcde", 5, EditResult::Unchanged},
        {4, 1, false, "ae", 1, EditResult::Changed},
        {1, 4, true, "ae", 1, EditResult::Changed},
    };
    for (const Case& c : cases) {
        EditText e = Typed("abcde");
        e.select(c.anchor, c.caret);
        EditResult r = c.forward ? e.deleteForward() : e.deleteBackward();
        EXPECT_EQ(r, c.result) << c.anchor << "," << c.caret << " forward " << c.forward;
        EXPECT_EQ(e.text(), c.after) << c.anchor << "," << c.caret << " forward " << c.forward;
        EXPECT_EQ(e.caret(), c.caretAfter)
            << c.anchor << "," << c.caret << " forward " << c.forward;
    }
}

TEST(EditText, ExtendingKeepsTheAnchorAndTheSelectionIsOrdered) {
    EditText e = Typed("hello");
    e.moveCaret(4, Selection::Collapse);
    e.moveCaret(1, Selection::Extend);
    EXPECT_EQ(e.selectionStart(), 1u);
    EXPECT_EQ(e.selectionEnd(), 4u);
    EXPECT_EQ(e.selectedText(), "ell");
    // 99 is cut to the text's length, 5. The caret crosses the anchor, which stays at 4, so the
    // selection is now 4 to 5.
    e.moveCaret(99, Selection::Extend);
    EXPECT_EQ(e.selectionEnd(), 5u);
    EXPECT_EQ(e.anchor(), 4u);
}

TEST(EditText, OnlyTheFirstLineIsTaken) {
    EditText e;
    e.setText("first\r\nsecond");
    EXPECT_EQ(e.text(), "first");
    e.moveCaret(5, Selection::Collapse);
    // A bare "\n" ends the line just as "\r\n" does, so only " one" is inserted.
    e.replaceSelection(" one\nmore");
    EXPECT_EQ(e.text(), "first one");
}

// Every character 10 pixels wide, so positions are easy to read.
int TenEach(std::string_view s) {
    return static_cast<int>(s.size()) * 10;
}

TEST(EditScroll, TheNearestBoundaryToAPoint) {
    const std::string text = "abcdef";
    struct Case {
        size_t first;
        int x;
        size_t boundary;
    };
    static const Case cases[] = {
        {0, 0, 0},   {0, 4, 0}, {0, 6, 1},   {0, 25, 2},   {0, 500, 6},
        {0, -30, 0}, {3, 0, 3}, {3, -14, 2}, {3, -100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user::NearestBoundary(text, c.first, c.x, TenEach), c.boundary)
            << c.first << " " << c.x;
}

TEST(EditScroll, TheViewFollowsTheCaret) {
    const std::string text(30, 'x');  // 300 pixels in a view 100 wide
    struct Case {
        size_t first, caret, newFirst;
    };
    static const Case cases[] = {
        {0, 10, 0},                  // in view, right at the edge
        {0, 11, 4},                  // past the edge: the caret comes to three quarters across
        {0, 30, 23},  {20, 25, 20},  // in view
        {20, 19, 16},                // left of the view: the caret at least a quarter across
        {20, 1, 0},                  // never before the text's start
    };
    for (const Case& c : cases)
        EXPECT_EQ(user::FirstVisibleForCaret(text, c.first, c.caret, 100, TenEach), c.newFirst)
            << c.first << " " << c.caret;
}

}  // namespace
