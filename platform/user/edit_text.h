// edit_text.h: the text, selection and limit of a single-line edit control, apart from any window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace user {

// Where a caret movement leaves the other end of the selection.
enum class Selection { Collapse, Extend };

// The outcome of an edit the user or the program asked for.
enum class EditResult { Changed, Unchanged, TooLong };

// The characters of an edit control (Windows-1252 bytes, no line breaks) with its caret and the
// anchor of its selection. The selection is [min(anchor, caret), max(anchor, caret)).
class EditText {
  public:
    // The limit before any EM_LIMITTEXT, and the largest one (EM_LIMITTEXT with 0 asks for it).
    static constexpr size_t DEFAULT_LIMIT = 30000;
    static constexpr size_t LARGEST_LIMIT = 32766;

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    size_t selectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t selectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;
    size_t limit() const { return limit_; }

    // Sets how many characters the user may enter; 0 means LARGEST_LIMIT. Text already there stays.
    void setLimit(size_t limit);
    // Replaces the whole text regardless of the limit (WM_SETTEXT); caret and anchor go to 0.
    // A line break ends the text.
    void setText(std::string_view text);
    // Replaces the selection with `insert` (cut at its first line break). TooLong, with nothing
    // changed, when the result would pass the limit.
    EditResult replaceSelection(std::string_view insert);
    // Backspace: deletes the selection, else the character before the caret.
    EditResult deleteBackward();
    // Delete: deletes the selection, else the character after the caret.
    EditResult deleteForward();
    // Puts the caret at `pos` (clamped to the text); Extend keeps the anchor where it was.
    void moveCaret(size_t pos, Selection how);
    // Selects [anchor, caret) with the caret at `caret`, both clamped to the text.
    void select(size_t anchor, size_t caret);

  private:
    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t limit_ = DEFAULT_LIMIT;
};

// The text up to its first line break: a single-line control keeps only its first line.
std::string_view FirstLine(std::string_view text);

}  // namespace user
