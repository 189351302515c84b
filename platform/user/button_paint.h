// button_paint.h: the Windows 3.1 look of push buttons and check boxes.
#pragma once

#include "platform/win.h"

namespace user {

enum class ButtonKind { Push, DefaultPush, CheckBox };

// What a button shows at one moment.
struct ButtonLook {
    ButtonKind kind = ButtonKind::Push;
    bool pushed = false;   // held down by the mouse or the Space key
    bool focused = false;  // draws the dotted focus rectangle
    bool enabled = true;   // a disabled button's text is grey
    bool checked = false;  // check boxes only
};

// The side of a check box's square image, in pixels.
constexpr int CHECK_BOX_SIZE = 13;
// The gap between a check box's square and its text.
constexpr int CHECK_BOX_TEXT_GAP = 5;

// Paints the whole button over `client` with the DC's font; `background` fills what the button
// leaves uncovered (a push button's corners, around a check box). The DC's text and background
// colours are the parent's WM_CTLCOLOR answer; the check box's text uses them.
void PaintButton(HDC hdc, const RECT& client, const char* text, const ButtonLook& look,
                 HBRUSH background);

}  // namespace user
