// edit_paint.h: how a single-line edit control lays out and draws its text.
#pragma once

#include <string>

#include "platform/user/edit_scroll.h"
#include "platform/user/edit_text.h"
#include "platform/win.h"

namespace user {

// Where the text of an edit control goes inside its client area, for the font selected in a DC.
struct EditLayout {
    RECT client{};  // the whole client area
    RECT text{};    // the formatting rectangle: the first visible character starts at its left
    int lineHeight = 0;
    int caretWidth = 1;
    bool border = false;  // a 1-pixel frame drawn inside the client area
    int visibleWidth() const { return text.right - text.left - caretWidth; }
};

// The layout of a control of this client size with the font selected into `hdc`.
EditLayout LayoutEdit(HDC hdc, const RECT& client, bool border, HFONT font);

// The text width function for the font selected into `hdc`.
TextWidth WidthIn(HDC hdc);

// What the control shows at one moment.
struct EditLook {
    const EditText* text = nullptr;
    size_t firstVisible = 0;
    bool focused = false;  // the selection and the caret show only with the focus
    bool enabled = true;
};

// Paints the control into `hdc` (font selected, colours set by the parent's WM_CTLCOLOR answer),
// filling it with `background` first.
void PaintEdit(HDC hdc, const EditLayout& layout, const EditLook& look, HBRUSH background);

}  // namespace user
