// profile_text.cpp: the lines of a profile file, found and edited in place.
#include "platform/kernel/profile_text.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

namespace kernel {

namespace {

// New lines take the file's own line ending; a new file gets CR LF.
constexpr std::string_view DEFAULT_LINE_ENDING = "\r\n";
// A file may begin with UTF-8's byte-order mark, which is no part of its first line and is kept.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

enum class LineKind { Other, Section, Entry };

struct Line {
    std::string_view content;  // without its ending
    std::string_view ending;   // "\r\n", "\n" or "" for a last line without one
    LineKind kind = LineKind::Other;
    std::string_view name;   // the section's name or the entry's key, trimmed
    bool inSection = false;  // for entries: inside a section with the name looked for
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Line Classify(std::string_view content, std::string_view ending) {
    Line line;
    line.content = content;
    line.ending = ending;
    std::string_view body = Trim(content);
    if (body.empty() || body.front() == ';') return line;
    if (body.front() == '[') {
        body.remove_prefix(1);
        line.kind = LineKind::Section;
        line.name = Trim(body.substr(0, body.find(']')));
        return line;
    }
    size_t equals = content.find('=');
    if (equals == std::string_view::npos) return line;
    line.kind = LineKind::Entry;
    line.name = Trim(content.substr(0, equals));
    return line;
}

// The text's lines, each entry marked with whether it lies in a section named `section`.
std::vector<Line> SplitLines(std::string_view text, std::string_view section) {
    std::vector<Line> lines;
    bool inSection = false;
    while (!text.empty()) {
        size_t newline = text.find('\n');
        size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        size_t end = newline == std::string_view::npos ? text.size() : newline;
        // A CR before the LF belongs to the ending; so does a CR that ends the text, the start of a
        // CR LF cut short.
        if (end > 0 && text[end - 1] == '\r') --end;
        Line line = Classify(text.substr(0, end), text.substr(end, next - end));
        if (line.kind == LineKind::Section) inSection = SameName(line.name, section);
        line.inSection = inSection;
        lines.push_back(line);
        text.remove_prefix(next);
    }
    return lines;
}

std::string_view LineEndingOf(const std::vector<Line>& lines) {
    for (const Line& line : lines)
        if (!line.ending.empty() && line.ending != "\r") return line.ending;
    return DEFAULT_LINE_ENDING;
}

// What must follow a line before another one: nothing after a whole ending, the LF that completes
// a last line's lone CR, or the file's line ending after a last line without one.
std::string_view EndingToComplete(const Line& line, std::string_view eol) {
    if (line.ending == "\r") return "\n";
    return line.ending.empty() ? eol : std::string_view();
}

bool IsEntryFor(const Line& line, std::string_view key) {
    return line.kind == LineKind::Entry && line.inSection && SameName(line.name, key);
}

std::string_view ValueToWrite(LPCSTR value) {
    std::string_view v(value);
    while (!v.empty() && IsBlank(v.back()))
        v.remove_suffix(1);
    return v;
}

// Appends every line except those `drop` names, in order and byte for byte.
template <typename Drop>
std::string KeepLines(const std::vector<Line>& lines, Drop drop) {
    std::string out;
    for (const Line& line : lines) {
        if (drop(line)) continue;
        out.append(line.content).append(line.ending);
    }
    return out;
}

std::string SetValue(const std::vector<Line>& lines, std::string_view section, std::string_view key,
                     std::string_view value) {
    const std::string_view eol = LineEndingOf(lines);
    // The key's first entry in any section of that name, and where a new entry would go: after the
    // header or the last entry of the first section of that name.
    const Line* existing = nullptr;
    const Line* lastOfSection = nullptr;
    bool sectionDone = false;
    for (const Line& line : lines) {
        if (line.kind == LineKind::Section) {
            if (lastOfSection != nullptr) sectionDone = true;
            if (line.inSection && !sectionDone && lastOfSection == nullptr) lastOfSection = &line;
        } else if (IsEntryFor(line, key) && existing == nullptr) {
            existing = &line;
        } else if (line.kind == LineKind::Entry && line.inSection && !sectionDone &&
                   lastOfSection) {
            lastOfSection = &line;
        }
    }

    std::string out;
    if (existing != nullptr) {
        // The value is replaced in place; the line keeps the file's spelling of the key.
        for (const Line& line : lines) {
            if (&line == existing)
                out.append(line.name).append("=").append(value).append(line.ending);
            else
                out.append(line.content).append(line.ending);
        }
        return out;
    }
    if (lastOfSection != nullptr) {
        for (const Line& line : lines) {
            out.append(line.content).append(line.ending);
            if (&line != lastOfSection) continue;
            out.append(EndingToComplete(line, eol));
            out.append(key).append("=").append(value).append(eol);
        }
        return out;
    }
    out = KeepLines(lines, [](const Line&) { return false; });
    if (!lines.empty()) {
        out.append(EndingToComplete(lines.back(), eol));
        // A new section is set off from the one before by a blank line.
        if (!Trim(lines.back().content).empty()) out.append(eol);
    }
    out.append("[").append(section).append("]").append(eol);
    out.append(key).append("=").append(value).append(eol);
    return out;
}

// The length of the byte-order mark at the start of `text`: 0 or 3.
size_t MarkLength(const std::string& text) {
    return text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0 ? BYTE_ORDER_MARK.size()
                                                                         : 0;
}

// The text after the edit, for a text without a byte-order mark.
std::string EditLines(const std::string& text, LPCSTR section, LPCSTR key, LPCSTR value) {
    const std::string_view sectionName = Trim(section);
    const std::vector<Line> lines = SplitLines(text, sectionName);
    if (key == nullptr) {
        // The section's header and entries go; comments and blank lines in it stay.
        return KeepLines(lines, [&](const Line& line) {
            return line.inSection && line.kind != LineKind::Other;
        });
    }
    const std::string_view keyName = Trim(key);
    if (value == nullptr)
        return KeepLines(lines, [&](const Line& line) { return IsEntryFor(line, keyName); });
    return SetValue(lines, sectionName, keyName, ValueToWrite(value));
}

}  // namespace

bool FindProfileValue(const std::string& file, LPCSTR section, LPCSTR key, std::string* value) {
    const std::string_view wanted = Trim(key);
    const std::string text = file.substr(MarkLength(file));
    for (const Line& line : SplitLines(text, Trim(section))) {
        if (!IsEntryFor(line, wanted)) continue;
        *value = std::string(Trim(line.content.substr(line.content.find('=') + 1)));
        return true;
    }
    return false;
}

UINT ProfileValueToUint(const std::string& value) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && value[i] == '-') {
        negative = true;
        ++i;
    }
    // Unsigned arithmetic wraps a large number into 16 bits the way the old 16-bit reader did.
    UINT result = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        result = static_cast<UINT>(result * 10u + static_cast<UINT>(value[i] - '0'));
    return negative ? static_cast<UINT>(0u - result) : result;
}

bool ProfileEntryWritable(LPCSTR section, LPCSTR key, LPCSTR value) {
    auto breaksLine = [](LPCSTR s) { return s != nullptr && std::strpbrk(s, "\r\n") != nullptr; };
    if (section == nullptr || breaksLine(section) || breaksLine(key) || breaksLine(value))
        return false;
    if (std::strchr(section, ']') != nullptr) return false;
    if (key == nullptr) return true;
    std::string_view k = Trim(key);
    return k.find('=') == std::string_view::npos &&
           (k.empty() || (k.front() != '[' && k.front() != ';'));
}

std::string EditProfileText(const std::string& file, LPCSTR section, LPCSTR key, LPCSTR value) {
    const size_t mark = MarkLength(file);
    std::string edited = EditLines(file.substr(mark), section, key, value);
    // A line that began with the mark's bytes further down, and comes first once the lines above
    // it are deleted, is kept from reading as a marked start by an empty line before it.
    if (mark == 0 && MarkLength(edited) != 0) {
        const size_t newline = file.find('\n');
        edited.insert(0, newline != std::string::npos && newline > 0 && file[newline - 1] == '\r'
                             ? "\r\n"
                             : "\n");
    }
    return file.substr(0, mark) + edited;
}

}  // namespace kernel
