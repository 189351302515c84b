// shortcut_keys.h: the keys of extras mode that choose a menu item, in one table: each does exactly
// what its item does, and nothing while the item is greyed.
#pragma once

#include "platform/win.h"

// The modifiers a shortcut key is pressed with; every other modifier makes it another key.
enum ShortcutModifiers : uint8_t { KEY_ALONE = 0, KEY_SHIFT = 1, KEY_CTRL = 2 };

struct ShortcutKey {
    WPARAM key;         // the virtual key
    uint8_t modifiers;  // ShortcutModifiers joined
    UINT command;       // the menu item's command
    const char* name;   // as the menu shows it after the tab, and Help lists it
};

extern const ShortcutKey SHORTCUT_KEYS[];
extern const int SHORTCUT_KEY_COUNT;

// WM_KEYDOWN of the main window in extras mode: a shortcut key posts its item's command, as the
// menu would, unless the item is greyed; true when the key was one (it then goes no further).
bool HandleShortcutKey(HWND window, WPARAM key);
