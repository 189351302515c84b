// menu_paint.cpp: the menu bar's item layout and look, and the pop-up menu window that shows a
// pop-up's items.
#include <algorithm>
#include <memory>

#include "platform/gdi/gdi_internal.h"
#include "platform/user/menu_layout.h"
#include "platform/user/nonclient.h"
#include "platform/user/paint.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// Space left and right of each bar item's text, and the height of the text cell in the band.
constexpr int BAR_ITEM_MARGIN = 8;
// A pop-up's items: the check-mark column at the left, the same space at the right, the rows of a
// separator, and the gap before accelerator text that follows a tab.
constexpr int CHECK_COLUMN = 14;
constexpr int SEPARATOR_ROWS = 7;
constexpr int ACCELERATOR_GAP = 16;
constexpr int POPUP_OUTLINE = 1;
// The shadow takes the last column and row of the pop-up: LayoutPopup adds it once to each
// dimension, and PaintPopup keeps the outlined box clear of it.
constexpr int POPUP_SHADOW = 1;

// Measures the font in a temporary memory DC, so no window is needed. The 2 extra rows leave one
// above the text, which is drawn from r.top + 1: a 16-row font gives 18-row items.
int ItemHeight() {
    TEXTMETRIC tm{};
    HDC dc = CreateCompatibleDC(0);
    GetTextMetrics(dc, &tm);
    DeleteDC(dc);
    return tm.tmHeight + 2;
}

// "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab, find answers npos, so the label is the
// whole text and the accelerator is empty.
void SplitAtTab(const std::string& text, std::string& label, std::string& accelerator) {
    size_t tab = text.find('\t');
    label = text.substr(0, tab);
    accelerator = tab == std::string::npos ? "" : text.substr(tab + 1);
}

// The text keeps its '&' marks, which DrawText turns into the underline of the mnemonic.
void DrawItemText(HDC dc, const std::string& text, RECT r, UINT align) {
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, align | DT_SINGLELINE | DT_TOP);
}

// Lives in the pop-up window's `control`. It names the menu by handle, so painting looks it up and
// draws nothing once the menu is gone.
struct PopupState : ControlState {
    HMENU menu = 0;
    int highlighted = -1;
};

// Answers nullptr for a window of another kind and for a pop-up whose state is not attached yet.
PopupState* StateOf(HWND popup) {
    Window* w = WindowFromHandle(popup);
    return w ? dynamic_cast<PopupState*>(w->control.get()) : nullptr;
}

// A check mark in the check column: two strokes of a tick.
void DrawCheckMark(HDC dc, const RECT& item, int colorIndex) {
    int x = item.left + 3, y = (item.top + item.bottom) / 2;
    for (int i = 0; i < 3; ++i)
        FillWithSysColor(dc, RECT{x + i, y + i - 1, x + i + 1, y + i + 1}, colorIndex);
    for (int i = 0; i < 5; ++i)
        FillWithSysColor(dc, RECT{x + 3 + i, y + 1 - i, x + 4 + i, y + 3 - i}, colorIndex);
}

void PaintPopup(HWND hwnd, HDC dc) {
    PopupState* s = StateOf(hwnd);
    Menu* m = s ? MenuFromHandle(s->menu) : nullptr;
    if (!m) return;
    PopupLayout l = LayoutPopup(s->menu);
    int w = l.width, h = l.height;
    FillWithSysColor(dc, RECT{0, 0, w, h}, COLOR_MENU);
    // The outline, then the shadow one pixel below and right of it.
    RECT box{0, 0, w - POPUP_SHADOW, h - POPUP_SHADOW};
    FillWithSysColor(dc, RECT{box.left, box.top, box.right, box.top + 1}, COLOR_WINDOWFRAME);
    FillWithSysColor(dc, RECT{box.left, box.bottom - 1, box.right, box.bottom}, COLOR_WINDOWFRAME);
    FillWithSysColor(dc, RECT{box.left, box.top, box.left + 1, box.bottom}, COLOR_WINDOWFRAME);
    FillWithSysColor(dc, RECT{box.right - 1, box.top, box.right, box.bottom}, COLOR_WINDOWFRAME);
    FillWithSysColor(dc, RECT{box.right, POPUP_SHADOW, w, h}, COLOR_BTNSHADOW);
    FillWithSysColor(dc, RECT{POPUP_SHADOW, box.bottom, w, h}, COLOR_BTNSHADOW);
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        RECT r = l.items[i];
        if (item.separator()) {
            int mid = (r.top + r.bottom) / 2;
            FillWithSysColor(dc, RECT{r.left, mid, r.right, mid + 1}, COLOR_MENUTEXT);
            continue;
        }
        bool lit = static_cast<int>(i) == s->highlighted;
        if (lit) FillWithSysColor(dc, r, COLOR_HIGHLIGHT);
        int textColor = (item.flags & MF_GRAYED) ? COLOR_GRAYTEXT
                        : lit                    ? COLOR_HIGHLIGHTTEXT
                                                 : COLOR_MENUTEXT;
        SetTextColor(dc, GetSysColor(textColor));
        if (item.flags & MF_CHECKED) DrawCheckMark(dc, r, textColor);
        std::string label, accelerator;
        SplitAtTab(item.text, label, accelerator);
        DrawItemText(dc, label, RECT{r.left + CHECK_COLUMN, r.top + 1, r.right, r.bottom}, DT_LEFT);
        if (!accelerator.empty())
            DrawItemText(dc, accelerator, RECT{r.left, r.top + 1, r.right - CHECK_COLUMN, r.bottom},
                         DT_RIGHT);
    }
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) PaintPopup(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;  // the paint fills every pixel
    case WM_NCHITTEST: return HTCLIENT;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

constexpr const char* POPUP_CLASS = "popupmenu";

}  // namespace

// Measured without the '&' marks, since they take no room when drawn. GetTextExtent packs the
// width into the low word.
int SystemTextWidth(const std::string& text) {
    std::string plain = PlainMenuText(text);
    HDC dc = CreateCompatibleDC(0);
    int width = LOWORD(GetTextExtent(dc, plain.c_str(), static_cast<int>(plain.size())));
    DeleteDC(dc);
    return width;
}

// Painting, hit testing and PopupOrigin all take their positions from here, so a change of spacing
// reaches them together.
std::vector<RECT> MenuBarItemRects(const Window& w) {
    std::vector<RECT> out;
    Menu* m = MenuFromHandle(w.menu);
    if (!m) return out;
    FrameLayout l = ComputeLayout(w, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top);
    int x = l.menuBar.left;
    for (const MenuItem& item : m->items) {
        // A 30-pixel text gives a 46-pixel item, and the next one starts where it ends, without a
        // gap.
        int width = SystemTextWidth(item.text) + 2 * BAR_ITEM_MARGIN;
        out.push_back(RECT{x, l.menuBar.top, x + width, l.menuBar.bottom});
        x += width;
    }
    return out;
}

void PaintMenuBar(Window& w, HDC dc, int highlighted) {
    Menu* m = MenuFromHandle(w.menu);
    FrameLayout l = ComputeLayout(w, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top);
    FillWithSysColor(dc, l.menuBar, COLOR_MENU);
    if (!m) return;
    std::vector<RECT> rects = MenuBarItemRects(w);
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        bool lit = static_cast<int>(i) == highlighted;
        if (lit) FillWithSysColor(dc, rects[i], COLOR_HIGHLIGHT);
        int textColor = (item.flags & MF_GRAYED) ? COLOR_GRAYTEXT
                        : lit                    ? COLOR_HIGHLIGHTTEXT
                                                 : COLOR_MENUTEXT;
        SetTextColor(dc, GetSysColor(textColor));
        RECT text{rects[i].left + BAR_ITEM_MARGIN, rects[i].top + 1, rects[i].right,
                  rects[i].bottom};
        DrawItemText(dc, item.text, text, DT_LEFT);
    }
}

PopupLayout LayoutPopup(HMENU menu) {
    PopupLayout l;
    Menu* m = MenuFromHandle(menu);
    if (!m) return l;
    int labelWidth = 0, acceleratorWidth = 0;
    for (const MenuItem& item : m->items) {
        std::string label, accelerator;
        SplitAtTab(item.text, label, accelerator);
        labelWidth = std::max(labelWidth, SystemTextWidth(label));
        if (!accelerator.empty())
            acceleratorWidth = std::max(acceleratorWidth, SystemTextWidth(accelerator));
    }
    int inner = CHECK_COLUMN + labelWidth +
                (acceleratorWidth ? ACCELERATOR_GAP + acceleratorWidth : 0) + CHECK_COLUMN;
    int rowHeight = ItemHeight();
    int y = POPUP_OUTLINE;
    for (const MenuItem& item : m->items) {
        int h = item.separator() ? SEPARATOR_ROWS : rowHeight;
        l.items.push_back(RECT{POPUP_OUTLINE, y, POPUP_OUTLINE + inner, y + h});
        y += h;
    }
    l.width = inner + 2 * POPUP_OUTLINE + POPUP_SHADOW;
    l.height = y + POPUP_OUTLINE + POPUP_SHADOW;
    return l;
}

POINT PopupOrigin(const Window& owner, int index, const PopupLayout& layout) {
    std::vector<RECT> bar = MenuBarItemRects(owner);
    POINT o = WindowOriginOnScreen(owner);
    if (index < 0 || index >= static_cast<int>(bar.size())) return o;
    // Just below the bar, its left edge under the item's; kept on the screen.
    POINT p{o.x + bar[index].left, o.y + bar[index].bottom};
    host::ScreenSize s = host::UsableScreen();
    // On a 640-pixel screen a 117-pixel pop-up due at 600 moves left to 523. One wider than the
    // screen gets a negative x, which the last test sets to 0.
    if (p.x + layout.width > s.width) p.x = s.width - layout.width;
    // With no room below, the pop-up opens above its bar item, but not above the top of the
    // screen.
    if (p.y + layout.height > s.height) p.y = std::max(0, o.y + bar[index].top - layout.height);
    if (p.x < 0) p.x = 0;
    return p;
}

HWND OpenPopupWindow(HWND owner, HMENU menu, POINT origin) {
    PopupLayout l = LayoutPopup(menu);
    HWND popup = CreateWindow(POPUP_CLASS, "", WS_POPUP, origin.x, origin.y, l.width, l.height,
                              owner, 0, 0, nullptr);
    Window* w = WindowFromHandle(popup);
    if (!w) return 0;
    auto state = std::make_unique<PopupState>();
    state->menu = menu;
    w->control = std::move(state);
    ShowWindow(popup, SW_SHOWNA);
    UpdateWindow(popup);
    return popup;
}

void SetPopupHighlight(HWND popup, int item) {
    PopupState* s = StateOf(popup);
    // The pointer reports the same item move after move; leaving early spares a repaint each time.
    if (!s || s->highlighted == item) return;
    s->highlighted = item;
    InvalidateRect(popup, nullptr, FALSE);
    // Paints at once, so the highlight keeps up with the pointer instead of waiting for a WM_PAINT
    // from the queue.
    UpdateWindow(popup);
}

HMENU PopupMenuOf(HWND popup) {
    PopupState* s = StateOf(popup);
    return s ? s->menu : 0;
}

int PopupHighlight(HWND popup) {
    PopupState* s = StateOf(popup);
    return s ? s->highlighted : -1;
}

// Has to run before the first OpenPopupWindow, which creates its window by this class name.
void RegisterPopupMenuClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = PopupProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = POPUP_CLASS;
    // A pop-up menu opens often: its host window is kept for the next one, not made each time.
    RegisterBuiltinClass(wc, nullptr, true);
}

}  // namespace user
