// keyboard_script.h: turns a morvaine-headless script played with the pointer on the large cards
// into the same game played with keys: each click or drag on a pile becomes the focus keys that
// reach it and Space or Return, as a player who cannot use the mouse would play it.
#pragma once

#include <string>

// The script with every `click` and `drag` on the table replaced by keys: Space on the stock,
// Return on a clicked card, Space and Space for a drag from one pile to another. `scroll` lines
// are left out, since the focus scrolls the columns into sight by itself; every other line stays.
std::string KeysForPointerScript(const std::string& pointerScript);
