// menu_loop.cpp: the menu loop that DefWindowProc runs for the mouse and the keyboard: the bar's
// highlight, pop-up windows, the loop's messages, and the chosen command posted at its end.
#include <cctype>

#include "platform/user/menu_layout.h"
#include "platform/user/nonclient.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// WM_MENUSELECT's flags word when the menu closes, and its highlight flag.
constexpr WORD MENU_CLOSED = 0xFFFF;
constexpr UINT MF_HILITE_FLAG = 0x0080;

// Holds handles rather than pointers, because the messages sent during the loop let the program
// destroy the window or the menu. The helpers look the handles up again when they need them.
struct MenuLoop {
    HWND owner = 0;
    HMENU bar = 0;
    int barItem = -1;     // highlighted bar item
    HWND popup = 0;       // the open pop-up window
    int popupIndex = -1;  // the bar item whose pop-up is open
    bool running = false;
    // `ended` asks RunLoop to stop; `chose` and `command` tell End whether to post a command and
    // which.
    bool ended = false;
    bool chose = false;
    UINT command = 0;
};

// There is one loop at a time: Begin refuses a second while `running` is set, and End puts the
// defaults back.
MenuLoop loop;

Menu* BarMenu() {
    return MenuFromHandle(loop.bar);
}

void RedrawBar() {
    Window* w = WindowFromHandle(loop.owner);
    if (!w || !IsWindowVisible(loop.owner)) return;
    FrameLayout l = ComputeLayout(*w, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
    RECT wf = WindowRectInFrame(*w);
    gdi::Region clip = VisibleWindowRegion(*w);
    clip.Intersect(RECT{wf.left + l.menuBar.left, wf.top + l.menuBar.top, wf.left + l.menuBar.right,
                        wf.top + l.menuBar.bottom});
    HDC dc = OpenWindowDC(*w, DcOrigin::Window, clip);
    if (!dc) return;
    PaintMenuBar(*w, dc, loop.barItem);
    CloseWindowDC(dc);
}

// A pop-up item is named by its menu handle, another by its command. The low word of lParam holds
// the flags and the high word the menu that contains the item.
void SendSelect(const MenuItem& item, HMENU menu) {
    WPARAM wParam = item.popup ? item.popup : static_cast<WPARAM>(item.id);
    UINT flags = (item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP)) | MF_HILITE_FLAG;
    SendMessage(loop.owner, WM_MENUSELECT, wParam, MAKELONG(static_cast<WORD>(flags), menu));
}

void SelectBar(int index) {
    Menu* m = BarMenu();
    // A bad index leaves the old highlight and sends nothing.
    if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return;
    loop.barItem = index;
    RedrawBar();
    if ((m = BarMenu())) SendSelect(m->items[index], loop.bar);
}

// Leaves the bar's highlight alone, so Escape can close the pop-up and stay on the same bar item.
void ClosePopup() {
    if (loop.popup) DestroyWindow(loop.popup);
    loop.popup = 0;
    loop.popupIndex = -1;
}

Menu* PopupMenu() {
    return loop.popup ? MenuFromHandle(PopupMenuOf(loop.popup)) : nullptr;
}

void SelectPopupItem(int index) {
    if (!loop.popup) return;
    SetPopupHighlight(loop.popup, index);
    Menu* m = PopupMenu();
    if (m && index >= 0 && index < static_cast<int>(m->items.size()))
        SendSelect(m->items[index], PopupMenuOf(loop.popup));
}

// The first item of a pop-up that can be highlighted (not a separator) from `from` going `step`,
// wrapping; -1 when there is none.
int NextSelectable(const Menu& m, int from, int step) {
    int n = static_cast<int>(m.items.size());
    for (int tries = 0, i = from; tries < n; ++tries) {
        // Adding n before the second remainder keeps the index from going negative: with 4 items,
        // from 0 going -1, (-1 + 4) % 4 is 3. From -1 going 1 the search starts at item 0.
        i = ((i + step) % n + n) % n;
        if (!m.items[i].separator()) return i;
    }
    return -1;
}

void OpenPopup(int index, bool highlightFirst) {
    ClosePopup();
    Menu* m = BarMenu();
    Window* owner = WindowFromHandle(loop.owner);
    if (!m || !owner || index < 0 || index >= static_cast<int>(m->items.size()) ||
        !m->items[index].popup)
        return;
    HMENU popupMenu = m->items[index].popup;
    SendMessage(loop.owner, WM_INITMENUPOPUP, popupMenu, MAKELONG(static_cast<WORD>(index), 0));
    if (!(owner = WindowFromHandle(loop.owner)) || !MenuFromHandle(popupMenu)) return;
    loop.popup =
        OpenPopupWindow(loop.owner, popupMenu, PopupOrigin(*owner, index, LayoutPopup(popupMenu)));
    loop.popupIndex = loop.popup ? index : -1;
    if (highlightFirst)
        if (Menu* p = PopupMenu()) SelectPopupItem(NextSelectable(*p, -1, 1));
}

int BarItemAt(POINT screen) {
    Window* w = WindowFromHandle(loop.owner);
    if (!w) return -1;
    POINT o = WindowOriginOnScreen(*w);
    std::vector<RECT> rects = MenuBarItemRects(*w);
    for (size_t i = 0; i < rects.size(); ++i) {
        const RECT& r = rects[i];
        if (screen.x - o.x >= r.left && screen.x - o.x < r.right && screen.y - o.y >= r.top &&
            screen.y - o.y < r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

// The pop-up item under the point: its index, -2 inside the pop-up but on no item, -1 outside.
int PopupItemAt(POINT screen) {
    Window* p = WindowFromHandle(loop.popup);
    if (!p) return -1;
    int x = screen.x - p->rect.left, y = screen.y - p->rect.top;
    if (x < 0 || y < 0 || x >= p->rect.right - p->rect.left || y >= p->rect.bottom - p->rect.top)
        return -1;
    PopupLayout l = LayoutPopup(PopupMenuOf(loop.popup));
    for (size_t i = 0; i < l.items.size(); ++i) {
        const RECT& r = l.items[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return static_cast<int>(i);
    }
    return -2;
}

// Chooses an item: a greyed or disabled one does nothing and the menu stays open.
void Choose(const MenuItem& item) {
    if (item.separator() || item.popup || (item.flags & (MF_GRAYED | MF_DISABLED))) return;
    // The choice is only recorded here; End posts the command once the menu is closed.
    loop.chose = true;
    loop.command = item.id;
    loop.ended = true;
}

void ChooseInPopup(int index) {
    Menu* m = PopupMenu();
    // An index of -1, meaning nothing is highlighted, chooses nothing.
    if (m && index >= 0 && index < static_cast<int>(m->items.size())) Choose(m->items[index]);
}

void OnPointer(POINT p, bool held) {
    int bar = BarItemAt(p);
    if (held && bar >= 0 && bar != loop.barItem) {
        SelectBar(bar);
        OpenPopup(bar, false);
        return;
    }
    int item = PopupItemAt(p);
    Menu* m = PopupMenu();
    if (item >= 0 && m)
        SelectPopupItem(m->items[item].separator() ? -1 : item);
    else if (held && bar < 0)
        SelectPopupItem(-1);
}

void OnPress(POINT p) {
    int bar = BarItemAt(p);
    if (bar >= 0) {
        // Pressing the open item again closes the menu.
        if (bar == loop.barItem && loop.popup) {
            loop.ended = true;
            return;
        }
        SelectBar(bar);
        OpenPopup(bar, false);
        return;
    }
    int item = PopupItemAt(p);
    if (item == -1) {
        loop.ended = true;  // a click outside every menu ends the loop and is used up
        return;
    }
    // A press inside the pop-up only highlights; the choice waits for the release, so the user can
    // still drag to another item.
    OnPointer(p, true);
}

void OnRelease(POINT p) {
    int item = PopupItemAt(p);
    if (item >= 0) {
        ChooseInPopup(item);
        return;
    }
    // A release on the outline or shadow is neither a choice nor a click outside, so the menu
    // stays open.
    if (item == -2) return;
    int bar = BarItemAt(p);
    if (bar >= 0) {
        // Released on the bar item itself: its pop-up stays open for the keyboard or a click.
        Menu* m = BarMenu();
        // A bar item without a pop-up is a command of its own and is chosen on release.
        if (m && !m->items[bar].popup) Choose(m->items[bar]);
        return;
    }
    loop.ended = true;
}

// Expects `c` in lower case, as MenuMnemonic answers. The first match wins when items share a
// letter, and `*index` is set only when the answer is true.
bool MnemonicOnBar(char c, int* index) {
    Menu* m = BarMenu();
    if (!m) return false;
    for (size_t i = 0; i < m->items.size(); ++i)
        if (MenuMnemonic(m->items[i].text) == c) {
            *index = static_cast<int>(i);
            return true;
        }
    return false;
}

void OnChar(char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // While a pop-up is open, letters are looked up in it alone; one that matches nothing is
    // ignored and does not reach the bar.
    if (Menu* m = PopupMenu()) {
        for (size_t i = 0; i < m->items.size(); ++i) {
            if (m->items[i].separator() || MenuMnemonic(m->items[i].text) != c) continue;
            SelectPopupItem(static_cast<int>(i));
            // Choose turns down a greyed item, which then stays highlighted with the menu open.
            ChooseInPopup(static_cast<int>(i));
            return;
        }
        return;
    }
    int bar;
    if (MnemonicOnBar(c, &bar)) {
        SelectBar(bar);
        OpenPopup(bar, true);
    }
}

void OnKey(int vk) {
    Menu* bar = BarMenu();
    int n = bar ? static_cast<int>(bar->items.size()) : 0;
    switch (vk) {
    case VK_MENU:
    case VK_F10: loop.ended = true; return;
    case VK_ESCAPE:
        if (loop.popup) {
            ClosePopup();
            SelectBar(loop.barItem);
        } else {
            loop.ended = true;
        }
        return;
    case VK_LEFT:
    case VK_RIGHT: {
        if (n == 0) return;
        bool wasOpen = loop.popup != 0;
        int next = ((loop.barItem + (vk == VK_LEFT ? -1 : 1)) % n + n) % n;
        ClosePopup();
        SelectBar(next);
        if (wasOpen) OpenPopup(next, true);
        return;
    }
    case VK_DOWN:
    case VK_UP:
        if (Menu* m = PopupMenu()) {
            int from = PopupHighlight(loop.popup);
            if (from < 0 && vk == VK_UP) from = 0;
            SelectPopupItem(NextSelectable(*m, from, vk == VK_DOWN ? 1 : -1));
        } else if (vk == VK_DOWN && loop.barItem >= 0) {
            OpenPopup(loop.barItem, true);
        }
        return;
    case VK_RETURN:
        if (loop.popup) {
            ChooseInPopup(PopupHighlight(loop.popup));
        } else if (bar && loop.barItem >= 0) {
            if (bar->items[loop.barItem].popup)
                OpenPopup(loop.barItem, true);
            else
                Choose(bar->items[loop.barItem]);
        }
        return;
    default:
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) OnChar(static_cast<char>(vk));
        return;
    }
}

void EnterIdle(void*) {
    if (WindowFromHandle(loop.owner))
        SendMessage(loop.owner, WM_ENTERIDLE, MSGF_MENU, MAKELONG(loop.owner, 0));
}

void RunLoop() {
    while (!loop.ended) {
        // Checked on each turn, since handling the previous event may have let the program destroy
        // the window or the menu.
        if (!WindowFromHandle(loop.owner) || !MenuFromHandle(loop.bar)) break;
        TrackEvent e = NextTrackEvent(nullptr, EnterIdle, nullptr);
        // CancelMenuLoop may have been called during the wait; the event just fetched is then
        // dropped.
        if (loop.ended) break;
        switch (e.kind) {
        case TrackEvent::Kind::Cancel: loop.ended = true; break;
        case TrackEvent::Kind::Move: OnPointer(e.screen, ButtonHeld()); break;
        case TrackEvent::Kind::Down: OnPress(e.screen); break;
        case TrackEvent::Kind::Up: OnRelease(e.screen); break;
        case TrackEvent::Kind::KeyDown: OnKey(e.vk); break;
        case TrackEvent::Kind::Char: OnChar(e.ch); break;
        default: break;
        }
    }
}

bool Begin(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (loop.running || !w) return false;
    // A child passes the menu keys to its top-level window, which owns the bar.
    w = TopLevelOf(w);
    if (!w->menu || !MenuFromHandle(w->menu) || MenuFromHandle(w->menu)->items.empty())
        return false;
    loop = MenuLoop{};
    loop.owner = w->handle;
    loop.bar = w->menu;
    loop.running = true;
    SendMessage(loop.owner, WM_ENTERMENULOOP, 0, 0);
    SendMessage(loop.owner, WM_INITMENU, loop.bar, 0);
    return true;
}

void End() {
    ClosePopup();
    loop.barItem = -1;
    // Needs `loop.owner`, so it comes before the reset; with barItem at -1 the bar is drawn
    // without a highlight.
    RedrawBar();
    HWND owner = loop.owner;
    bool chose = loop.chose;
    UINT command = loop.command;
    // The result is copied out and the state reset before the closing messages, so their handlers
    // see no loop running and may start a new one.
    loop = MenuLoop{};
    if (!WindowFromHandle(owner)) return;
    SendMessage(owner, WM_MENUSELECT, 0, MAKELONG(MENU_CLOSED, 0));
    SendMessage(owner, WM_EXITMENULOOP, 0, 0);
    // Posted, not sent, so the command is handled from the queue, after the closing messages.
    if (chose) PostMessage(owner, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace

void TrackMenuBarMouse(HWND hwnd, POINT screen) {
    if (!Begin(hwnd)) return;
    int bar = BarItemAt(screen);
    // A press on the band beside the items runs no loop, but End still sends the messages that
    // close what Begin opened.
    if (bar >= 0) {
        SelectBar(bar);
        OpenPopup(bar, false);
        RunLoop();
    }
    End();
}

void TrackMenuBarKeys(HWND hwnd, char key) {
    if (!Begin(hwnd)) return;
    if (key == 0) {
        // Alt or F10 alone highlights the first bar item and opens nothing; Down or Return opens
        // its pop-up.
        SelectBar(0);
        RunLoop();
    } else {
        int bar;
        if (MnemonicOnBar(static_cast<char>(std::tolower(static_cast<unsigned char>(key))), &bar)) {
            SelectBar(bar);
            OpenPopup(bar, true);
            RunLoop();
        }
    }
    End();
}

// Only raises the flag, so it can be called from a handler inside the loop; RunLoop then stops and
// End cleans up.
void CancelMenuLoop() {
    if (loop.running) loop.ended = true;
}

bool MenuLoopActive() {
    return loop.running;
}

int HighlightedBarItem(const Window& w) {
    return loop.running && loop.owner == w.handle ? loop.barItem : -1;
}

void CancelTrackingFor(HWND hwnd) {
    if (Window* owner = WindowFromHandle(loop.owner);
        owner && loop.running && IsSelfOrAncestor(hwnd, *owner))
        CancelMenuLoop();
    if (Window* bar = WindowFromHandle(ScrollTrackingWindow()); bar && IsSelfOrAncestor(hwnd, *bar))
        CancelScrollTracking();
}

}  // namespace user
