// keys.h: SDL keys as the program's virtual-key codes and modifiers.
#pragma once

#include <SDL.h>

namespace host::sdl {

// The virtual-key code of a key, 0 for a key the program has no code for (punctuation, for one,
// reaches it only as typed text). Letters and digits follow the key's label, falling back to its
// place on the keyboard where the label is no Latin letter or digit, as on Windows.
int VirtualKeyOf(const SDL_Keysym& key);

// The host's MOD_ bits of an SDL modifier state.
unsigned ModifiersOf(Uint16 sdlModifiers);

// Whether a key down of `vk` with `modifiers` makes the stand-in type `typed` itself: letters in
// either case, digits without Shift, and the space bar, all without Ctrl. For any other key the
// character a keyboard types depends on its layout, so it reaches the program as text instead.
bool KeyDownTypes(int vk, unsigned modifiers, char32_t typed);

}  // namespace host::sdl
