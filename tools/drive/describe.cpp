// describe.cpp: input events in words.
#include "tools/drive/describe.h"

#include "tools/drive/targets.h"

namespace drive {

// Puts event kinds, keys and screen points into words that callers join into one log line. Some
// kind names are phrases awaiting an object, such as "close box of", which is followed by a
// window's name. The names are string literals, so the returned pointer stays valid and needs no
// freeing.
const char* KindName(host::EventKind kind) {
    switch (kind) {
    case host::EventKind::MouseMove: return "move";
    case host::EventKind::ButtonDown: return "press";
    case host::EventKind::ButtonUp: return "release";
    case host::EventKind::KeyDown: return "key down";
    case host::EventKind::KeyUp: return "key up";
    case host::EventKind::Text: return "type";
    case host::EventKind::Close: return "close box of";
    case host::EventKind::Resized: return "resize";
    case host::EventKind::Minimized: return "minimise";
    case host::EventKind::Restored: return "restore";
    default: return "nothing";
    }
}

// Modifiers come out in the fixed order alt, ctrl, shift, whichever bits are set, so a combination
// has one spelling: ctrl and shift with VK_TAB give "ctrl+shift+Tab".
std::string KeyName(int vk, unsigned modifiers) {
    std::string name;
    if (modifiers & host::MOD_ALT) name += "alt+";
    if (modifiers & host::MOD_CTRL) name += "ctrl+";
    if (modifiers & host::MOD_SHIFT) name += "shift+";
    switch (vk) {
    case VK_RETURN: return name + "Return";
    case VK_ESCAPE: return name + "Escape";
    case VK_TAB: return name + "Tab";
    case VK_SPACE: return name + "space";
    case VK_BACK: return name + "BackSpace";
    case VK_DELETE: return name + "Delete";
    case VK_LEFT: return name + "Left";
    case VK_RIGHT: return name + "Right";
    case VK_UP: return name + "Up";
    case VK_DOWN: return name + "Down";
    case VK_HOME: return name + "Home";
    case VK_END: return name + "End";
    case VK_MENU: return name + "Alt";
    case VK_F1: return name + "F1";
    default: break;
    }
    // The virtual-key codes of letters and digits equal their ASCII capitals and digits, so the
    // code itself is the character. Other keys without a name fall through to their number.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return name + static_cast<char>(vk);
    return name + "vk " + std::to_string(vk);
}

// Where a screen point lies, in the words of the log: client coordinates of the main window.
std::string DescribePoint(POINT screen) {
    POINT client{};
    // The "screen" prefix tells a reader of the log that the numbers are not client coordinates.
    if (!ScreenToClient(screen, &client))
        return "screen (" + std::to_string(screen.x) + "," + std::to_string(screen.y) + ")";
    return "(" + std::to_string(client.x) + "," + std::to_string(client.y) + ")";
}

}  // namespace drive
