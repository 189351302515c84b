// button_paint.cpp: drawing push buttons and check boxes.
#include "platform/user/button_paint.h"

#include "platform/user/dialog_paint.h"

namespace user {

namespace {

// The width and height of `text` as DrawText shows it on one line ('&' prefixes not counted).
RECT MeasureCaption(HDC hdc, const char* text) {
    // Starting from an empty rectangle at the origin makes right and bottom the text's width and
    // height, which DrawCaption and the centring sums rely on. DT_CALCRECT measures without
    // drawing.
    RECT r{0, 0, 0, 0};
    DrawText(hdc, text, -1, &r, DT_SINGLELINE | DT_CALCRECT);
    return r;
}

void DrawCaption(HDC hdc, const char* text, int x, int y, const RECT& size) {
    RECT r{x, y, x + size.right, y + size.bottom};
    // The rectangle comes from MeasureCaption, so the text starts at its left edge. DT_NOCLIP lets
    // a caption wider than the button run past that rectangle instead of being cut by DrawText.
    DrawText(hdc, text, -1, &r, DT_SINGLELINE | DT_LEFT | DT_NOCLIP);
}

void PaintPushButton(HDC hdc, const RECT& client, const char* text, const ButtonLook& look) {
    OutlineSysColor(hdc, client, COLOR_WINDOWFRAME, Corners::Open);
    RECT face{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    if (look.kind == ButtonKind::DefaultPush) {
        OutlineSysColor(hdc, face, COLOR_WINDOWFRAME, Corners::Closed);
        face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    }
    FillSysColor(hdc, face, COLOR_BTNFACE);
    int shift = 0;
    if (look.pushed) {
        // Pressed, the face sinks: one shadow line at the top and the left, the caption moves down
        // and right by a pixel.
        FillSysColor(hdc, face.left, face.top, face.right, face.top + 1, COLOR_BTNSHADOW);
        FillSysColor(hdc, face.left, face.top, face.left + 1, face.bottom, COLOR_BTNSHADOW);
        shift = 1;
    } else {
        constexpr int BEVEL = 2;
        for (int i = 0; i < BEVEL; ++i) {
            FillSysColor(hdc, face.left, face.top + i, face.right - i, face.top + i + 1,
                         COLOR_BTNHIGHLIGHT);
            FillSysColor(hdc, face.left + i, face.top, face.left + i + 1, face.bottom - i,
                         COLOR_BTNHIGHLIGHT);
            FillSysColor(hdc, face.left + i + 1, face.bottom - i - 1, face.right, face.bottom - i,
                         COLOR_BTNSHADOW);
            FillSysColor(hdc, face.right - i - 1, face.top + i + 1, face.right - i, face.bottom,
                         COLOR_BTNSHADOW);
        }
    }
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    RECT size = MeasureCaption(hdc, text);
    int width = client.right - client.left;
    int height = client.bottom - client.top;
    int x = client.left + (width - size.right) / 2 - 1 + shift;
    int y = client.top + (height - tm.tmAscent) / 2 - 1 + shift;
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawCaption(hdc, text, x, y, size);
    if (look.focused) DrawFocusDots(hdc, {x - 1, y - 1, x + size.right + 1, y + size.bottom + 1});
}

void PaintCheckBoxImage(HDC hdc, int left, int top, const ButtonLook& look) {
    RECT box{left, top, left + CHECK_BOX_SIZE, top + CHECK_BOX_SIZE};
    OutlineSysColor(hdc, box, COLOR_WINDOWFRAME, Corners::Closed);
    RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    if (look.pushed) {
        // Held down, the square's frame thickens.
        OutlineSysColor(hdc, inside, COLOR_WINDOWFRAME, Corners::Closed);
        inside = {inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
    }
    FillSysColor(hdc, inside, COLOR_WINDOW);
    if (!look.checked) return;
    // The check is a cross from corner to corner of the square's inside.
    for (int i = 0; i < CHECK_BOX_SIZE - 2; ++i) {
        // With the box at (0, 0) and a size of 13, i runs from 0 to 10: one stroke goes from (1,
        // 1) to (11, 11), the other from (1, 11) to (11, 1). When pushed, the ends of the cross
        // fall on the thickened frame, which has the same colour.
        int x = box.left + 1 + i;
        FillSysColor(hdc, x, box.top + 1 + i, x + 1, box.top + 2 + i, COLOR_WINDOWFRAME);
        FillSysColor(hdc, x, box.bottom - 2 - i, x + 1, box.bottom - 1 - i, COLOR_WINDOWFRAME);
    }
}

void PaintCheckBox(HDC hdc, const RECT& client, const char* text, const ButtonLook& look) {
    int height = client.bottom - client.top;
    PaintCheckBoxImage(hdc, client.left, client.top + (height - CHECK_BOX_SIZE) / 2, look);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    RECT size = MeasureCaption(hdc, text);
    int x = client.left + CHECK_BOX_SIZE + CHECK_BOX_TEXT_GAP;
    int y = client.top + (height - tm.tmHeight) / 2 + 1;
    // An enabled caption keeps the text colour already set in the DC.
    if (!look.enabled) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    DrawCaption(hdc, text, x, y, size);
    if (look.focused) DrawFocusDots(hdc, {x - 1, y - 1, x + size.right + 1, y + size.bottom + 1});
}

}  // namespace

void PaintButton(HDC hdc, const RECT& client, const char* text, const ButtonLook& look,
                 HBRUSH background) {
    FillRect(hdc, &client, background);
    if (look.kind == ButtonKind::CheckBox)
        PaintCheckBox(hdc, client, text ? text : "", look);
    else
        PaintPushButton(hdc, client, text ? text : "", look);
}

}  // namespace user
