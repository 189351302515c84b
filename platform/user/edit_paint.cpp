// edit_paint.cpp: laying out and drawing the edit control.
#include "platform/user/edit_paint.h"

#include <algorithm>

#include "platform/gdi/gdi_internal.h"
#include "platform/user/dialog_paint.h"

namespace user {

namespace {

// The caret of the bold system font is 2 pixels wide, that of thinner fonts 1.
constexpr int BOLD_CARET_WIDTH = 2;
constexpr int THIN_CARET_WIDTH = 1;

int Width(HDC hdc, std::string_view s) {
    if (s.empty()) return 0;
    return LOWORD(GetTextExtent(hdc, s.data(), static_cast<int>(s.size())));
}

}  // namespace

TextWidth WidthIn(HDC hdc) {
    return [hdc](std::string_view s) { return Width(hdc, s); };
}

EditLayout LayoutEdit(HDC hdc, const RECT& client, bool border, HFONT font) {
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    gdi::BaseUnits base = gdi::DialogBaseUnits(font);
    EditLayout layout;
    layout.client = client;
    layout.border = border;
    layout.lineHeight = tm.tmHeight;
    layout.caretWidth = font == gdi::SystemFont() ? BOLD_CARET_WIDTH : THIN_CARET_WIDTH;
    // The text starts half an average character across and a quarter of the font height down.
    int dx = base.x / 2;
    int dy = tm.tmHeight / 4;
    layout.text = {client.left + dx, client.top + dy, client.right - dx, client.bottom - dy};
    return layout;
}

void PaintEdit(HDC hdc, const EditLayout& layout, const EditLook& look, HBRUSH background) {
    FillRect(hdc, &layout.client, background);
    if (layout.border) OutlineSysColor(hdc, layout.client, COLOR_WINDOWFRAME, Corners::Closed);
    const EditText& e = *look.text;
    const std::string& s = e.text();
    size_t first = look.firstVisible < s.size() ? look.firstVisible : s.size();
    int inset = layout.border ? 1 : 0;
    IntersectClipRect(hdc, layout.text.left, layout.client.top + inset, layout.text.right,
                      layout.client.bottom - inset);
    // The parent's colours, read back by setting them: SetTextColor and SetBkColor answer the old
    // ones.
    COLORREF text = SetTextColor(hdc, 0);
    COLORREF back = SetBkColor(hdc, 0);
    if (!look.enabled) text = GetSysColor(COLOR_GRAYTEXT);
    bool showSelection = look.focused && e.hasSelection();
    size_t selStart = showSelection ? std::max(e.selectionStart(), first) : s.size();
    size_t selEnd = showSelection ? std::max(e.selectionEnd(), first) : s.size();
    auto run = [&](size_t from, size_t to, COLORREF fg, COLORREF bg) {
        if (from >= to) return;
        SetTextColor(hdc, fg);
        SetBkColor(hdc, bg);
        int x = layout.text.left + Width(hdc, std::string_view(s).substr(first, from - first));
        TextOut(hdc, x, layout.text.top, s.data() + from, static_cast<int>(to - from));
    };
    SetBkMode(hdc, OPAQUE);
    run(first, selStart, text, back);
    run(selStart, selEnd, GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT));
    run(selEnd, s.size(), text, back);
    if (look.focused && e.caret() >= first) {
        int x = layout.text.left + Width(hdc, std::string_view(s).substr(first, e.caret() - first));
        // The caret stands steady: the stand-in has no timers, and a still caret keeps every
        // picture of the screen the same from one run to the next.
        FillSysColor(hdc, x, layout.text.top, x + layout.caretWidth,
                     layout.text.top + layout.lineHeight + 1, COLOR_WINDOWTEXT);
    }
}

}  // namespace user
