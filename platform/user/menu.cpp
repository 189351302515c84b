// menu.cpp: menus made from templates, their handles, and GetMenu, EnableMenuItem, CheckMenuItem,
// DrawMenuBar, LoadMenu, SetMenu, DestroyMenu.
#include "platform/user/menu.h"

#include <cctype>
#include <map>
#include <memory>

#include "platform/common/resources.h"
#include "platform/user/nonclient.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// The range starts above 0, which stands for no menu, and ends at 0xFFFF so that a handle fits the
// 16-bit word that carries it in WM_MENUSELECT.
constexpr int FIRST_MENU_HANDLE = 0x0100;
constexpr int LAST_MENU_HANDLE = 0xFFFF;
// Flags an item keeps from its template; MF_END only marks the template's structure.
constexpr UINT KEPT_ITEM_FLAGS = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP;
constexpr UINT STATE_FLAGS = MF_GRAYED | MF_DISABLED;

// Owns the live menus. Each Menu sits in its own allocation, so adding menus does not move it, and
// a pointer to it lasts until its handle is erased.
struct MenuTable {
    std::map<HMENU, std::unique_ptr<Menu>> menus;
    // The last handle given out; starting one below the range makes the first handle 0x0100.
    int next = FIRST_MENU_HANDLE - 1;
};

MenuTable& Table() {
    static MenuTable table;
    return table;
}

// Counts on from the last handle given out, so a freed handle comes back only after the counter
// has gone round the range.
HMENU NewMenu() {
    MenuTable& t = Table();
    // With all 65280 handles in use the search below would never end, so a full table answers 0
    // first.
    if (t.menus.size() >= static_cast<size_t>(LAST_MENU_HANDLE - FIRST_MENU_HANDLE + 1)) return 0;
    do {
        t.next = t.next >= LAST_MENU_HANDLE ? FIRST_MENU_HANDLE : t.next + 1;
    } while (t.menus.count(static_cast<HMENU>(t.next)));
    HMENU h = static_cast<HMENU>(t.next);
    t.menus.emplace(h, std::make_unique<Menu>());
    return h;
}

// Reads one level of the template from `at`: items up to the one marked MF_END. Answers 0 and
// frees what it made when the template ends too soon.
HMENU ReadLevel(const MENUITEMTEMPLATE* items, size_t count, size_t& at) {
    HMENU h = NewMenu();
    if (!h) return 0;
    for (;;) {
        if (at >= count) {
            DestroyMenuTree(h);
            return 0;
        }
        // `at` is shared by all levels: when a pop-up's level returns, it stands just past that
        // level's MF_END, at the parent's next item.
        const MENUITEMTEMPLATE& t = items[at++];
        MenuItem item;
        item.flags = t.flags & KEPT_ITEM_FLAGS;
        std::string text = t.text ? t.text : "";
        if (!(t.flags & MF_POPUP) && t.id == 0 && text.empty()) item.flags = MF_SEPARATOR;
        if (!(t.flags & MF_POPUP)) item.id = t.id;
        item.text = text;
        if (t.flags & MF_POPUP) {
            item.popup = ReadLevel(items, count, at);
            if (!item.popup) {
                // The failed level has freed itself and this item is not in `h` yet, so this frees
                // the earlier items and their pop-ups.
                DestroyMenuTree(h);
                return 0;
            }
        }
        MenuFromHandle(h)->items.push_back(item);
        if (t.flags & MF_END) return h;
    }
}

// The item with command `id` in `menu` or its pop-ups.
MenuItem* FindByCommand(HMENU menu, UINT id) {
    Menu* m = MenuFromHandle(menu);
    if (!m) return nullptr;
    for (MenuItem& item : m->items) {
        // A pop-up item is searched but never matched itself: its id of 0 would otherwise answer a
        // search for command 0.
        if (item.popup) {
            if (MenuItem* found = FindByCommand(item.popup, id)) return found;
        } else if (!item.separator() && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// The item named by position (MF_BYPOSITION in `flags`) or by command.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
    if (!(flags & MF_BYPOSITION)) return FindByCommand(menu, item);
    Menu* m = MenuFromHandle(menu);
    return m && item < m->items.size() ? &m->items[item] : nullptr;
}

}  // namespace

Menu* MenuFromHandle(HMENU menu) {
    auto it = Table().menus.find(menu);
    return it == Table().menus.end() ? nullptr : it->second.get();
}

HMENU LoadMenuTemplate(const MENUITEMTEMPLATE* items, size_t count) {
    if (!items || count == 0) return 0;
    size_t at = 0;
    return ReadLevel(items, count, at);
}

HMENU LoadMenuResource(LPCSTR name) {
    const RESOURCEENTRY* e = platform::FindProgramResource(RT_MENU, name);
    if (!e || !e->data) return 0;
    return LoadMenuTemplate(static_cast<const MENUITEMTEMPLATE*>(e->data),
                            e->size / sizeof(MENUITEMTEMPLATE));
}

void DestroyMenuTree(HMENU menu) {
    Menu* m = MenuFromHandle(menu);
    if (!m) return;
    // The items are moved out before the erase, which frees the Menu that held them; the pop-up
    // handles are still needed below.
    std::vector<MenuItem> items = std::move(m->items);
    Table().menus.erase(menu);
    for (const MenuItem& item : items)
        if (item.popup) DestroyMenuTree(item.popup);
}

int LiveMenus() {
    return static_cast<int>(Table().menus.size());
}

std::string PlainMenuText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // "Save && E&xit" becomes "Save & Exit": the pair gives one '&', and a single mark is
            // dropped, also at the end of the text.
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

char MenuMnemonic(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            // Steps over the second '&' so that it is not taken for a mark: "A&&B&c" answers 'c'.
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

}  // namespace user

using namespace user;

HMENU GetMenu(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w && IsTopLevel(*w) ? w->menu : 0;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* target = FindItem(menu, item, flags);
    if (!target) return -1;
    BOOL previous = static_cast<BOOL>(target->flags & STATE_FLAGS);
    target->flags = (target->flags & ~STATE_FLAGS) | (flags & STATE_FLAGS);
    return previous;
}

void DrawMenuBar(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !w->menu || !IsWindowVisible(hwnd)) return;
    // The bar is part of the frame: drawing the frame again shows the items' new states.
    PaintFrame(*w);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* target = FindItem(menu, item, flags);
    return target ? target->flags : static_cast<UINT>(-1);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* target = FindItem(menu, item, flags);
    if (!target) return static_cast<DWORD>(-1);
    DWORD previous = target->flags & MF_CHECKED;
    target->flags = (target->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

HMENU LoadMenu(HINSTANCE, LPCSTR name) {
    return name != nullptr ? LoadMenuResource(name) : 0;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !IsTopLevel(*w) || (menu != 0 && !MenuFromHandle(menu))) return FALSE;
    bool barComesOrGoes = (w->menu == 0) != (menu == 0);
    w->menu = menu;
    // A bar that comes or goes changes the client area; one menu in another's place keeps it.
    if (barComesOrGoes)
        RelayoutFrame(*w);
    else
        DrawMenuBar(hwnd);
    return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
    if (!MenuFromHandle(menu)) return FALSE;
    for (HWND h : TopLevelWindows())
        if (Window* w = WindowFromHandle(h); w && w->menu == menu) return FALSE;
    DestroyMenuTree(menu);
    return TRUE;
}
