// script.h: the lines of a morvaine-headless script, parsed into commands.
#pragma once

#include <string>
#include <vector>

namespace runner {

// The pointer commands' client coordinates run from -POINTER_COORDINATE_LIMIT to
// POINTER_COORDINATE_LIMIT, a 16-bit coordinate; a drag takes 1 to MAX_DRAG_STEPS steps. A number
// beyond them is a script error.
constexpr int POINTER_COORDINATE_LIMIT = 32767;
constexpr int MAX_DRAG_STEPS = 10000;
// A key is held at most ten minutes.
constexpr int MAX_HOLD_MS = 600000;

enum class CommandKind {
    Press,
    Release,
    Move,
    Click,
    DoubleClick,
    Drag,
    ReleaseOutside,
    Menu,
    Key,
    Hold,
    Type,
    Button,
    ScrollUp,
    ScrollDown,
    ScrollPageUp,
    ScrollPageDown,
    ScrollThumb,
    Resize,
    Minimize,
    Restore,
    Close,
    Wait,
    Shot,
    Dump,
};

struct Command {
    CommandKind kind = CommandKind::Wait;
    int line = 0;
    std::vector<int> numbers;  // coordinates, steps, sizes, milliseconds, an id or a position
    std::string text;          // a file, a menu path, the text to type (Windows-1252)
    std::vector<std::string> menuPath;
    int vk = 0;              // Key, Hold: the virtual key
    unsigned modifiers = 0;  // Key, Hold: host::MOD_ flags
};

// Parses one line. Answers false with a reason in `error` for a line that is not a command; a blank
// line or a comment gives true with `isCommand` false. A line whose first non-blank character is
// '#' is a comment, and so is the rest of a line from a '#' that follows a blank, except for
// `type`, which types the rest of its line as it stands: UTF-8, of which the characters
// Windows-1252 holds are typed.
bool ParseLine(const std::string& text, int lineNumber, Command* command, bool* isCommand,
               std::string* error);

}  // namespace runner
