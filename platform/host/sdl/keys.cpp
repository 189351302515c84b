// keys.cpp: the SDL key table of the program's virtual-key codes.
#include "platform/host/sdl/keys.h"

#include "platform/host/host.h"
#include "platform/win.h"

namespace host::sdl {

namespace {

// Turns a key into a code by trying its label first, then a table of named keys, the keypad and
// last its place on the keyboard; the first rule that fits decides. VirtualKeyOf runs these steps
// in order, and a 0 from one lets the next try. KeyDownTypes takes the code and the modifier bits
// in the form VirtualKeyOf and ModifiersOf answer them, and nothing here keeps state between
// calls.
struct KeyCode {
    SDL_Keycode sdl;
    int vk;
};

constexpr KeyCode NAMED_KEYS[] = {
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},          {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE},    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT},    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},        {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},        {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},     {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL},    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},       {SDLK_CAPSLOCK, VK_CAPITAL},
};

// The keypad's keys without Num Lock, in the order SDLK_KP_1 .. SDLK_KP_9, SDLK_KP_0.
constexpr int KEYPAD_MOVES[] = {VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,  0,
                                VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR, VK_INSERT};

// Index 4, the 5 key, has no move, so without Num Lock it answers 0 as an unknown key does.
int KeypadKey(SDL_Keycode sym, bool numLock) {
    if (sym == SDLK_KP_PERIOD) return numLock ? 0 : VK_DELETE;
    if (sym < SDLK_KP_1 || sym > SDLK_KP_0) return 0;
    int index = static_cast<int>(sym - SDLK_KP_1);  // SDLK_KP_0 comes after SDLK_KP_9
    if (!numLock) return KEYPAD_MOVES[index];
    // SDLK_KP_1 gives index 0 and digit 1; SDLK_KP_0 gives index 9, which must wrap to digit 0.
    int digit = index == 9 ? 0 : index + 1;
    return VK_NUMPAD0 + digit;
}

}  // namespace

int VirtualKeyOf(const SDL_Keysym& key) {
    SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + static_cast<int>(sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + static_cast<int>(sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + static_cast<int>(sym - SDLK_F1);
    for (const KeyCode& named : NAMED_KEYS)
        if (named.sdl == sym) return named.vk;
    if (int keypad = KeypadKey(sym, (key.mod & KMOD_NUM) != 0)) return keypad;
    // Only labels outside ASCII fall back to the place: a Cyrillic letter on the A key gives 'A',
    // while a punctuation label there must not turn into a letter.
    if (sym >= 0x80 || sym == SDLK_UNKNOWN) {
        SDL_Scancode place = key.scancode;
        if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
            return 'A' + static_cast<int>(place - SDL_SCANCODE_A);
    }
    // The digit row keeps its digits on layouts whose unshifted digit keys type other characters.
    SDL_Scancode place = key.scancode;
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9)
        return '1' + static_cast<int>(place - SDL_SCANCODE_1);
    // The scancode of 0 follows that of 9, so the sum above would give ':' for it.
    if (place == SDL_SCANCODE_0) return '0';
    return 0;
}

// Each KMOD_ mask covers the left and right key; lock states are dropped, so Num Lock has to be
// read from the SDL state itself.
unsigned ModifiersOf(Uint16 sdlModifiers) {
    unsigned modifiers = 0;
    if (sdlModifiers & KMOD_SHIFT) modifiers |= MOD_SHIFT;
    if (sdlModifiers & KMOD_CTRL) modifiers |= MOD_CTRL;
    if (sdlModifiers & KMOD_ALT) modifiers |= MOD_ALT;
    return modifiers;
}

bool KeyDownTypes(int vk, unsigned modifiers, char32_t typed) {
    if (modifiers & MOD_CTRL) return false;
    char32_t key = static_cast<char32_t>(vk);
    // Letter codes equal the capitals' character codes: 65 matches typed 'A' (65) or 'a' (97).
    if (vk >= 'A' && vk <= 'Z') return typed == key || typed == key - U'A' + U'a';
    if (vk >= '0' && vk <= '9') return !(modifiers & MOD_SHIFT) && typed == key;
    if (vk == VK_SPACE) return typed == U' ';
    return false;
}

}  // namespace host::sdl
