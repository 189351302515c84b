// help_window.cpp: the help window's procedure: painting the wrapped text and scrolling it.
#include "platform/user/help_window.h"

#include <algorithm>
#include <memory>

#include "platform/gdi/gdi_internal.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

// Shows a help text in a scrollable window, wrapped to the client width. WM_CREATE attaches a Help
// to the window, and OpenHelpWindow then fills in its text and measures it. Measure turns the
// wrapped height into a scroll range counted in whole lines, keys and scroll bar messages both
// move through ScrollTo, and Paint draws the text shifted up by topLine lines. Measuring must come
// again whenever the text or the client width changes, since both decide where lines break.
constexpr DWORD HELP_STYLE = WS_OVERLAPPEDWINDOW | WS_VSCROLL;
constexpr int HELP_WIDTH = 520;
constexpr int HELP_HEIGHT = 400;
constexpr int MARGIN = 8;  // pixels around the text
// Measure and Paint must share these flags, or the measured height would not match the drawn
// lines. DT_NOPREFIX keeps an ampersand in the text as an ordinary character.
constexpr UINT TEXT_FORMAT = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT;

struct Help : ControlState {
    std::string text;
    int lineHeight = 16;
    int textHeight = 0;  // the wrapped text's height at the client's width
    int topLine = 0;     // the first line shown
    int lastTopLine = 0;
};

// Gives null for a window without a Help attached, as is the case until WM_CREATE has been
// handled.
Help* Find(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w ? dynamic_cast<Help*>(w->control.get()) : nullptr;
}

RECT TextRect(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    return {client.left + MARGIN, client.top + MARGIN, client.right - MARGIN,
            client.bottom - MARGIN};
}

// Measures the wrapped text again for the client's width and sets the scroll range to match.
void Measure(HWND hwnd, Help& h) {
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, gdi::SystemFont());
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    // At least 1, because the line height is a divisor here and in PageLines.
    h.lineHeight = std::max(1, tm.tmHeight);
    RECT r = TextRect(hwnd);
    r.bottom = r.top;
    // DT_CALCRECT draws nothing: it keeps the width for wrapping and moves r.bottom down to the
    // end of the text.
    DrawText(hdc, h.text.c_str(), -1, &r, TEXT_FORMAT | DT_CALCRECT);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    h.textHeight = r.bottom - r.top;
    RECT view = TextRect(hwnd);
    int visibleLines = std::max(1, (view.bottom - view.top) / h.lineHeight);
    // Rounds up so a partial last line counts: 100 pixels at 16 a line gives 7 lines. With 5
    // visible, lastTopLine is 2.
    int lines = (h.textHeight + h.lineHeight - 1) / h.lineHeight;
    h.lastTopLine = std::max(0, lines - visibleLines);
    // A wider or taller window can shorten the range, so the old position is pulled back to its
    // new end.
    h.topLine = std::min(h.topLine, h.lastTopLine);
    SetScrollRange(hwnd, SB_VERT, 0, h.lastTopLine, FALSE);
    SetScrollPos(hwnd, SB_VERT, h.topLine, TRUE);
}

// Callers may pass a line outside the range, such as topLine - 1 at the top; it is clamped here.
// An unchanged position causes no repaint.
void ScrollTo(HWND hwnd, Help& h, int line) {
    line = std::clamp(line, 0, h.lastTopLine);
    if (line == h.topLine) return;
    h.topLine = line;
    SetScrollPos(hwnd, SB_VERT, line, TRUE);
    InvalidateRect(hwnd, nullptr, TRUE);
}

int PageLines(HWND hwnd, const Help& h) {
    RECT view = TextRect(hwnd);
    // One line less than fits, so a line of the old page stays in view; a 368-pixel view with
    // 16-pixel lines moves by 22. The minimum of 1 keeps paging working in a very small window.
    return std::max(1, (view.bottom - view.top) / h.lineHeight - 1);
}

void Paint(HWND hwnd, const Help& h) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HGDIOBJ old = SelectObject(hdc, gdi::SystemFont());
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    RECT view = TextRect(hwnd);
    // Keeps lines scrolled partly or wholly out of view from being drawn over the margins.
    IntersectClipRect(hdc, view.left, view.top, view.right, view.bottom);
    RECT r = view;
    // The whole text is drawn each time, starting above the view: with topLine 3 and 16-pixel
    // lines, the top moves from 8 to -40.
    r.top -= h.topLine * h.lineHeight;
    r.bottom = r.top + h.textHeight;
    DrawText(hdc, h.text.c_str(), -1, &r, TEXT_FORMAT);
    SelectObject(hdc, old);
    EndPaint(hwnd, &ps);
}

void Key(HWND hwnd, Help& h, WPARAM vk) {
    switch (vk) {
    case VK_UP: ScrollTo(hwnd, h, h.topLine - 1); break;
    case VK_DOWN: ScrollTo(hwnd, h, h.topLine + 1); break;
    case VK_PRIOR: ScrollTo(hwnd, h, h.topLine - PageLines(hwnd, h)); break;
    case VK_NEXT: ScrollTo(hwnd, h, h.topLine + PageLines(hwnd, h)); break;
    case VK_HOME: ScrollTo(hwnd, h, 0); break;
    case VK_END: ScrollTo(hwnd, h, h.lastTopLine); break;
    }
}

void Scroll(HWND hwnd, Help& h, WPARAM code, LPARAM lParam) {
    switch (code) {
    case SB_LINEUP: ScrollTo(hwnd, h, h.topLine - 1); break;
    case SB_LINEDOWN: ScrollTo(hwnd, h, h.topLine + 1); break;
    case SB_PAGEUP: ScrollTo(hwnd, h, h.topLine - PageLines(hwnd, h)); break;
    case SB_PAGEDOWN: ScrollTo(hwnd, h, h.topLine + PageLines(hwnd, h)); break;
    case SB_THUMBTRACK:
    // The thumb position is the low word of lParam, while wParam holds the scroll code.
    case SB_THUMBPOSITION: ScrollTo(hwnd, h, static_cast<int16_t>(LOWORD(lParam))); break;
    case SB_TOP: ScrollTo(hwnd, h, 0); break;
    case SB_BOTTOM: ScrollTo(hwnd, h, h.lastTopLine); break;
    }
}

LRESULT HelpProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        Window* w = WindowFromHandle(hwnd);
        if (!w) return -1;
        w->control = std::make_unique<Help>();
        return 0;
    }
    Help* h = Find(hwnd);
    if (!h) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        Measure(hwnd, *h);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_PAINT: Paint(hwnd, *h); return 0;
    case WM_KEYDOWN: Key(hwnd, *h, wParam); return 0;
    case WM_VSCROLL: Scroll(hwnd, *h, wParam, lParam); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterHelpClass() {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = HelpProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A system colour index plus one stands for that colour's brush. Paint draws transparently and
    // relies on this background having been erased.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = HELP_CLASS;
    RegisterBuiltinClass(wc, nullptr);
}

HWND OpenHelpWindow(const std::string& title, const std::string& text) {
    HWND hwnd = CreateWindow(HELP_CLASS, title.c_str(), HELP_STYLE, CW_USEDEFAULT, CW_USEDEFAULT,
                             HELP_WIDTH, HELP_HEIGHT, 0, 0, 0, nullptr);
    Help* h = Find(hwnd);
    if (!h) return 0;
    h->text = text;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    Measure(hwnd, *h);
    UpdateWindow(hwnd);
    return hwnd;
}

}  // namespace user
