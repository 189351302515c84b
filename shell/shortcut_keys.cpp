// shortcut_keys.cpp: the table of shortcut keys and their reading from WM_KEYDOWN.
#include "shell/shortcut_keys.h"

#include <iterator>

#include "resources/resource_ids.h"

const ShortcutKey SHORTCUT_KEYS[] = {
    {VK_F2, KEY_ALONE, IDM_NEW, "F2"},   {'Z', KEY_CTRL, IDM_UNDO, "Ctrl+Z"},
    {'Y', KEY_CTRL, IDM_REDO, "Ctrl+Y"}, {'Z', KEY_SHIFT | KEY_CTRL, IDM_REDO, "Shift+Ctrl+Z"},
    {VK_F1, KEY_ALONE, IDM_HELP, "F1"},  {'H', KEY_ALONE, IDM_HINT, "H"},
};
const int SHORTCUT_KEY_COUNT = static_cast<int>(std::size(SHORTCUT_KEYS));

namespace {

uint8_t HeldModifiers() {
    uint8_t held = KEY_ALONE;
    if (GetKeyState(VK_SHIFT) < 0) held |= KEY_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) held |= KEY_CTRL;
    return held;
}

}  // namespace

bool HandleShortcutKey(HWND window, WPARAM key) {
    // Alt with a key is the menu's: it never reaches here as a shortcut.
    if (GetKeyState(VK_MENU) < 0) return false;
    uint8_t held = HeldModifiers();
    for (const ShortcutKey& shortcut : SHORTCUT_KEYS) {
        if (shortcut.key != key || shortcut.modifiers != held) continue;
        UINT state = GetMenuState(GetMenu(window), shortcut.command, MF_BYCOMMAND);
        if (state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED)))
            PostMessage(window, WM_COMMAND, shortcut.command, 0);
        return true;
    }
    return false;
}
