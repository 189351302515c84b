// profile_text_fuzzer.cpp: arbitrary settings texts edited with arbitrary sections, keys and
// values. A value set reads back (trimmed), a deleted key or section no longer reads, every other
// entry reads as before, every other line stays byte for byte and in order, a byte-order mark
// stays at the start, and an edit made twice changes nothing the second time.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_text.h"

namespace {

constexpr size_t NAME_BYTES = 24;
constexpr size_t NAMES_COMPARED = 12;  // of the text's own sections and keys, pairs checked

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A UTF-8 byte-order mark at the start of a text, which belongs to no line.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool StartsWithMark(const std::string& text) {
    return text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0;
}

// The text's lines without their endings (and without a byte-order mark before the first).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = StartsWithMark(text) ? BYTE_ORDER_MARK.size() : 0;
    while (at < text.size()) {
        size_t newline = text.find('\n', at);
        size_t end = newline == std::string::npos ? text.size() : newline;
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = newline == std::string::npos ? text.size() : newline + 1;
    }
    return lines;
}

// Whether every line of `kept` appears in `text`, in order.
bool LinesKeptInOrder(const std::vector<std::string>& kept, const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    size_t at = 0;
    for (const std::string& line : kept) {
        while (at < lines.size() && lines[at] != line)
            ++at;
        if (at == lines.size()) return false;
        ++at;
    }
    return true;
}

// Section and key names as the text spells them, for checking entries other than the edited one;
// a name holding a NUL cannot be asked for.
void NamesIn(const std::string& text, std::vector<std::string>* sections,
             std::vector<std::string>* keys) {
    for (const std::string& line : Lines(text)) {
        if (line.find('\0') != std::string::npos) continue;
        std::string body = Trim(line);
        if (body.empty() || body[0] == ';') continue;
        if (body[0] == '[') {
            if (sections->size() < NAMES_COMPARED)
                sections->push_back(Trim(body.substr(1, body.find(']') - 1)));
        } else if (line.find('=') != std::string::npos && keys->size() < NAMES_COMPARED) {
            keys->push_back(Trim(line.substr(0, line.find('='))));
        }
    }
}

struct Found {
    bool found;
    std::string value;
    bool operator==(const Found&) const = default;
};

Found Look(const std::string& text, const std::string& section, const std::string& key) {
    Found f{false, ""};
    f.found = kernel::FindProfileValue(text, section.c_str(), key.c_str(), &f.value);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(NAME_BYTES).c_str();
    const int mode =
        in.ConsumeIntegralInRange(0, 2);  // 0 set, 1 delete the key, 2 delete the section
    const std::string key = in.ConsumeRandomLengthString(NAME_BYTES).c_str();
    const std::string value = in.ConsumeRandomLengthString(NAME_BYTES).c_str();
    const std::string text = in.ConsumeRemainingBytesAsString();
    const char* keyArg = mode == 2 ? nullptr : key.c_str();
    const char* valueArg = mode == 0 ? value.c_str() : nullptr;
    if (!kernel::ProfileEntryWritable(section.c_str(), keyArg, valueArg)) return 0;

    const std::string after = kernel::EditProfileText(text, section.c_str(), keyArg, valueArg);
    if (kernel::EditProfileText(after, section.c_str(), keyArg, valueArg) != after)
        Fail("a second edit changed the text");
    if (StartsWithMark(text) != StartsWithMark(after)) Fail("the byte-order mark was not kept");
    kernel::ProfileValueToUint(value);

    // What the edit is about: the value set reads back; a deleted key or section reads no more.
    const Found edited = Look(after, section, key);
    if (mode == 0 && !(edited == Found{true, Trim(value)}))
        Fail("the value set does not read back");
    if (mode != 0 && edited.found) Fail("a deleted entry still reads");

    // Everything else reads as before.
    std::vector<std::string> sections, keys;
    NamesIn(text, &sections, &keys);
    for (const std::string& s : sections)
        for (const std::string& k : keys) {
            bool editedEntry =
                SameName(Trim(s), Trim(section)) && (mode == 2 || SameName(Trim(k), Trim(key)));
            if (!editedEntry && !(Look(text, s, k) == Look(after, s, k))) {
                std::fprintf(stderr,
                             "edited [%s] [%s] mode %d; [%s] [%s] was %d [%s], is %d [%s]\n",
                             section.c_str(), key.c_str(), mode, s.c_str(), k.c_str(),
                             Look(text, s, k).found, Look(text, s, k).value.c_str(),
                             Look(after, s, k).found, Look(after, s, k).value.c_str());
                Fail("another entry changed");
            }
        }

    // Every line but the edited ones stays, byte for byte and in order.
    std::vector<std::string> kept;
    std::string current;
    for (const std::string& line : Lines(text)) {
        std::string body = Trim(line);
        if (!body.empty() && body[0] == '[') current = Trim(body.substr(1, body.find(']') - 1));
        bool inSection = SameName(current, Trim(section));
        bool isEntry = !body.empty() && body[0] != ';' && body[0] != '[' &&
                       line.find('=') != std::string::npos;
        bool isHeader = !body.empty() && body[0] == '[';
        if (inSection && mode == 2 && (isEntry || isHeader)) continue;
        if (inSection && mode != 2 && isEntry &&
            SameName(Trim(line.substr(0, line.find('='))), Trim(key)))
            continue;
        kept.push_back(line);
    }
    if (!LinesKeptInOrder(kept, after)) {
        std::fprintf(stderr, "section [%s] key [%s] mode %d\n", section.c_str(), key.c_str(), mode);
        for (const std::string& l : kept)
            std::fprintf(stderr, "kept: [%s]\n", l.c_str());
        for (const std::string& l : Lines(after))
            std::fprintf(stderr, "after: [%s]\n", l.c_str());
        Fail("a line that was not edited changed or moved");
    }
    return 0;
}
