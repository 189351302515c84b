// script.h: the lines of a morvaine-headless script, parsed into commands.
#pragma once

#include <string>
#include <vector>

namespace runner {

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
    std::string text;          // a file, a menu path, the text to type
    std::vector<std::string> menuPath;
    int vk = 0;          // Key: the virtual key
    unsigned modifiers = 0;  // Key: host::MOD_ flags
};

// Parses one line. Answers false with a reason in `error` for a line that is not a command; a blank
// line or a comment gives true with `isCommand` false. A line whose first non-blank character is
// '#' is a comment, and so is the rest of a line from a '#' that follows a blank, except for `type`,
// which types the rest of its line as it stands.
bool ParseLine(const std::string& text, int lineNumber, Command* command, bool* isCommand,
               std::string* error);

}  // namespace runner
