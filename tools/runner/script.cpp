// script.cpp: parsing script lines.
#include "tools/runner/script.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/host/host.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "tools/drive/quoted.h"

namespace runner {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts a whole decimal number from -32768 to 2000000000 and leaves `value` untouched on
// failure. The range test runs on the long, before the narrowing to int.
bool ParseInt(const std::string& word, int* value) {
    if (word.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    // A word with no digits leaves `end` at its first character and "12px" leaves it at 'p', so
    // both fail here. strtol saturates on overflow, and the saturated value lies outside the range
    // as well.
    if (*end != 0 || v < -32768 || v > 2000000000) return false;
    *value = static_cast<int>(v);
    return true;
}

// The named keys of a `key` command; letters and digits are their own names.
int NamedKey(const std::string& name) {
    static const std::map<std::string, int> keys = {
        {"return", 0x0D},    {"escape", 0x1B}, {"tab", 0x09},  {"space", 0x20},
        {"backspace", 0x08}, {"delete", 0x2E}, {"left", 0x25}, {"right", 0x27},
        {"up", 0x26},        {"down", 0x28},   {"home", 0x24}, {"end", 0x23},
    };
    std::string lower = Lower(name);
    auto found = keys.find(lower);
    if (found != keys.end()) return found->second;
    if (lower.size() >= 2 && lower[0] == 'f') {
        int n = 0;
        if (ParseInt(lower.substr(1), &n) && n >= 1 && n <= 12) return 0x70 + n - 1;
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    return 0;
}

bool ParseKey(const std::string& keys, Command* command, std::string* error) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(keys);
    while (std::getline(in, part, '+'))
        parts.push_back(part);
    if (parts.empty() || parts.back().empty()) {
        *error = "key: no key named";
        return false;
    }
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        std::string m = Lower(parts[i]);
        if (m == "shift")
            command->modifiers |= host::MOD_SHIFT;
        else if (m == "ctrl" || m == "control")
            command->modifiers |= host::MOD_CTRL;
        else if (m == "alt")
            command->modifiers |= host::MOD_ALT;
        else {
            *error = "key: unknown modifier " + drive::Quoted(parts[i]);
            return false;
        }
    }
    command->vk = NamedKey(parts.back());
    if (command->vk == 0) {
        *error = "key: unknown key " + drive::Quoted(parts.back());
        return false;
    }
    return true;
}

// What ParseNumeric needs to know about a command made of numbers: the kind to store, how many
// numbers it takes (both bounds inclusive), and whether they are checked as coordinates.
struct Shape {
    CommandKind kind;
    int minNumbers, maxNumbers;
    bool coordinates = false;  // the first four numbers are a pointer's client coordinates
};

const std::map<std::string, Shape>& NumericCommands() {
    static const std::map<std::string, Shape> shapes = {
        {"press", {CommandKind::Press, 2, 2, true}},
        {"release", {CommandKind::Release, 2, 2, true}},
        {"move", {CommandKind::Move, 2, 2, true}},
        {"click", {CommandKind::Click, 2, 2, true}},
        {"dblclick", {CommandKind::DoubleClick, 2, 2, true}},
        {"drag", {CommandKind::Drag, 4, 5, true}},
        {"release-outside", {CommandKind::ReleaseOutside, 0, 0}},
        {"button", {CommandKind::Button, 1, 1}},
        {"resize", {CommandKind::Resize, 2, 2}},
        {"minimize", {CommandKind::Minimize, 0, 0}},
        {"restore", {CommandKind::Restore, 0, 0}},
        {"close", {CommandKind::Close, 0, 0}},
        {"wait", {CommandKind::Wait, 1, 1}},
    };
    return shapes;
}

// Cuts the text at the first '#' that starts it or follows white space. "a#1.png" stays whole,
// while "a.png # note" becomes "a.png " with its trailing blank, which callers drop by splitting
// into words or trimming.
std::string StripComment(const std::string& rest) {
    // A '#' at index 0 counts as following a blank, because ParseLine has already removed the
    // separator after the command name.
    for (size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(rest[i - 1]))))
            return rest.substr(0, i);
    return rest;
}

// The program's Windows-1252 form of the UTF-8 text of a `type` line. A character the code page
// lacks is left out, as the desktop leaves it out; bytes that are not UTF-8 are a script error.
bool TypedText(const std::string& utf8, std::string* text, std::string* error) {
    if (inspect::TypedProgramText(utf8, text)) return true;
    *error = "type: the text is not UTF-8";
    return false;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// ---- One parser per command: the command's name, the rest of its line, what it fills in
// ----------

bool CountFits(const std::string& name, const Shape& shape, size_t count, std::string* error) {
    if (static_cast<int>(count) >= shape.minNumbers && static_cast<int>(count) <= shape.maxNumbers)
        return true;
    *error =
        name + ": expects " + std::to_string(shape.minNumbers) +
        (shape.maxNumbers != shape.minNumbers ? " or " + std::to_string(shape.maxNumbers) : "") +
        " number(s), got " + std::to_string(count);
    return false;
}

bool ReadNumbers(const std::string& name, const std::vector<std::string>& args, Command* command,
                 std::string* error) {
    for (const std::string& a : args) {
        int v = 0;
        if (!ParseInt(a, &v)) {
            *error = name + ": " + drive::Quoted(a) + " is not a whole number";
            return false;
        }
        command->numbers.push_back(v);
    }
    return true;
}

bool CoordinatesFit(const std::string& name, const Shape& shape, const Command& command,
                    std::string* error) {
    for (size_t i = 0; shape.coordinates && i < command.numbers.size() && i < 4; ++i)
        if (command.numbers[i] < -POINTER_COORDINATE_LIMIT ||
            command.numbers[i] > POINTER_COORDINATE_LIMIT) {
            *error = name + ": coordinates run from -" + std::to_string(POINTER_COORDINATE_LIMIT) +
                     " to " + std::to_string(POINTER_COORDINATE_LIMIT);
            return false;
        }
    return true;
}

bool DragStepsFit(const Command& command, std::string* error) {
    // The step count is optional: a drag with four numbers passes, and `numbers` stays at four for
    // whoever runs the command. The size test also guards the read of numbers[4] below.
    if (command.kind != CommandKind::Drag || command.numbers.size() != 5) return true;
    if (command.numbers[4] >= 1 && command.numbers[4] <= MAX_DRAG_STEPS) return true;
    *error = "drag: STEPS runs from 1 to " + std::to_string(MAX_DRAG_STEPS);
    return false;
}

// A wait's milliseconds and a resize's sizes are never negative.
bool SignFits(const std::string& name, const Command& command, std::string* error) {
    if (command.kind != CommandKind::Wait && command.kind != CommandKind::Resize) return true;
    for (int v : command.numbers)
        if (v < 0) {
            *error = name + ": negative value";
            return false;
        }
    return true;
}

bool ParseNumeric(const std::string& name, const Shape& shape, const std::string& rest,
                  Command* command, std::string* error) {
    command->kind = shape.kind;
    std::vector<std::string> args = Words(StripComment(rest));
    return CountFits(name, shape, args.size(), error) && ReadNumbers(name, args, command, error) &&
           CoordinatesFit(name, shape, *command, error) && DragStepsFit(*command, error) &&
           SignFits(name, *command, error);
}

// Takes `rest` without StripComment or Words, so a '#' and all blanks in it belong to the text to
// type.
bool ParseType(const std::string&, const std::string& rest, Command* command, std::string* error) {
    command->kind = CommandKind::Type;
    return TypedText(rest, &command->text, error);
}

bool ParseMenu(const std::string&, const std::string& rest, Command* command, std::string* error) {
    command->kind = CommandKind::Menu;
    command->text = StripComment(rest);
    while (!command->text.empty() && std::isspace(static_cast<unsigned char>(command->text.back())))
        command->text.pop_back();
    std::istringstream in(command->text);
    std::string item;
    while (std::getline(in, item, '/'))
        command->menuPath.push_back(item);
    if (command->menuPath.size() == 2 && !command->menuPath[0].empty() &&
        !command->menuPath[1].empty())
        return true;
    *error = "menu: expects a path of the form Title/Item";
    return false;
}

bool ParseKeyCommand(const std::string&, const std::string& rest, Command* command,
                     std::string* error) {
    command->kind = CommandKind::Key;
    std::vector<std::string> args = Words(StripComment(rest));
    if (args.size() == 1) return ParseKey(args[0], command, error);
    *error = "key: expects one key";
    return false;
}

// `hold KEY MS`: the key as `key` names it, held down MS milliseconds (at most MAX_HOLD_MS).
bool ParseHold(const std::string&, const std::string& rest, Command* command, std::string* error) {
    command->kind = CommandKind::Hold;
    std::vector<std::string> args = Words(StripComment(rest));
    int ms = 0;
    if (args.size() != 2 || !ParseInt(args[1], &ms) || ms < 0 || ms > MAX_HOLD_MS) {
        *error = "hold: expects a key and the milliseconds it is held, 0 to " +
                 std::to_string(MAX_HOLD_MS);
        return false;
    }
    command->numbers.push_back(ms);
    return ParseKey(args[0], command, error);
}

bool ParseScroll(const std::string&, const std::string& rest, Command* command,
                 std::string* error) {
    static const std::map<std::string, CommandKind> kinds = {
        {"up", CommandKind::ScrollUp},
        {"down", CommandKind::ScrollDown},
        {"pageup", CommandKind::ScrollPageUp},
        {"pagedown", CommandKind::ScrollPageDown},
    };
    std::vector<std::string> args = Words(StripComment(rest));
    if (args.size() == 1 && kinds.count(args[0])) {
        command->kind = kinds.at(args[0]);
        return true;
    }
    int v = 0;
    if (args.size() == 2 && args[0] == "thumb" && ParseInt(args[1], &v)) {
        command->kind = CommandKind::ScrollThumb;
        command->numbers.push_back(v);
        return true;
    }
    *error = "scroll: expects up, down, pageup, pagedown or thumb N";
    return false;
}

bool ParseFileCommand(const std::string& name, const std::string& rest, Command* command,
                      std::string* error) {
    command->kind = name == "shot" ? CommandKind::Shot : CommandKind::Dump;
    std::vector<std::string> args = Words(StripComment(rest));
    if (args.size() != 1) {
        *error = name + ": expects one file name";
        return false;
    }
    command->text = args[0];
    return true;
}

// The commands that are not a list of numbers. `type` takes the rest of its line as it stands.
using Parser = bool (*)(const std::string& name, const std::string& rest, Command* command,
                        std::string* error);
const std::map<std::string, Parser>& WordCommands() {
    static const std::map<std::string, Parser> parsers = {
        {"type", ParseType},     {"menu", ParseMenu},        {"key", ParseKeyCommand},
        {"scroll", ParseScroll}, {"shot", ParseFileCommand}, {"dump", ParseFileCommand},
        {"hold", ParseHold},
    };
    return parsers;
}

}  // namespace

bool ParseLine(const std::string& raw, int lineNumber, Command* command, bool* isCommand,
               std::string* error) {
    *isCommand = false;
    *command = Command{};
    command->line = lineNumber;
    std::string text = raw;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text[start] == '#') return true;
    size_t nameEnd = text.find_first_of(" \t", start);
    std::string name =
        text.substr(start, nameEnd == std::string::npos ? std::string::npos : nameEnd - start);
    std::string rest = nameEnd == std::string::npos ? "" : text.substr(nameEnd + 1);
    *isCommand = true;

    auto numeric = NumericCommands().find(name);
    if (numeric != NumericCommands().end())
        return ParseNumeric(name, numeric->second, rest, command, error);
    auto word = WordCommands().find(name);
    if (word != WordCommands().end()) return word->second(name, rest, command, error);
    *error = "unknown command " + drive::Quoted(name);
    return false;
}

}  // namespace runner
