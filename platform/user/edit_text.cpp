// edit_text.cpp: the edit control's text, selection and limit.
#include "platform/user/edit_text.h"

#include <algorithm>

namespace user {

// Holds the edit control's text with two offsets, caret and anchor, whose order may go either way.
// Both deletes and every insertion go through replaceSelection, where the limit is checked;
// setText bypasses it. The offsets stay within the text, which the substr and replace calls rely
// on.
std::string_view FirstLine(std::string_view text) {
    size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

std::string EditText::selectedText() const {
    return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void EditText::setLimit(size_t limit) {
    limit_ = limit == 0 ? LARGEST_LIMIT : std::min(limit, LARGEST_LIMIT);
}

void EditText::setText(std::string_view text) {
    text_ = FirstLine(text);
    caret_ = anchor_ = 0;
}

EditResult EditText::replaceSelection(std::string_view insert) {
    // Cutting comes before counting, so only the first line counts toward the limit. Text that
    // starts with a line break becomes empty and just deletes the selection.
    insert = FirstLine(insert);
    size_t start = selectionStart();
    size_t removed = selectionEnd() - start;
    if (insert.empty() && removed == 0) return EditResult::Unchanged;
    // Text set by the program may already be past the limit; the user may still shorten it.
    size_t newLength = text_.size() - removed + insert.size();
    // With a limit of 5 and 10 characters present, replacing 3 by 2 gives 9 and is accepted.
    if (newLength > limit_ && newLength > text_.size()) return EditResult::TooLong;
    text_.replace(start, removed, insert);
    caret_ = anchor_ = start + insert.size();
    return EditResult::Changed;
}

EditResult EditText::deleteBackward() {
    if (!hasSelection()) {
        if (caret_ == 0) return EditResult::Unchanged;
        // Selects one character for replaceSelection to remove; a shorter result is never TooLong.
        anchor_ = caret_ - 1;
    }
    return replaceSelection({});
}

EditResult EditText::deleteForward() {
    if (!hasSelection()) {
        if (caret_ == text_.size()) return EditResult::Unchanged;
        anchor_ = caret_ + 1;
    }
    return replaceSelection({});
}

void EditText::moveCaret(size_t pos, Selection how) {
    caret_ = std::min(pos, text_.size());
    if (how == Selection::Collapse) anchor_ = caret_;
}

void EditText::select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

}  // namespace user
