// program_text.cpp: the program's Windows-1252 texts for code outside the stand-in (inspect.h).
#include <algorithm>

#include "platform/common/codepage.h"
#include "platform/inspect.h"

namespace inspect {

std::string Utf8FromProgramText(const std::string& text) {
    return platform::Utf8FromWindows1252(text);
}

bool TypedProgramText(const std::string& utf8, std::string* text) {
    // A U+FFFD that the text does not spell out itself marks a malformed sequence.
    static const std::string REPLACEMENT_UTF8 = "\xEF\xBF\xBD";
    size_t replacementsWritten = 0;
    for (size_t at = utf8.find(REPLACEMENT_UTF8); at != std::string::npos;
         at = utf8.find(REPLACEMENT_UTF8, at + 1))
        ++replacementsWritten;
    const std::u32string characters = platform::CodePointsFromUtf8(utf8);
    if (static_cast<size_t>(std::count(characters.begin(), characters.end(), U'\uFFFD')) !=
        replacementsWritten)
        return false;
    text->clear();
    for (char32_t cp : characters)
        if (uint8_t byte = platform::Windows1252FromCodePoint(cp))
            text->push_back(static_cast<char>(byte));
    return true;
}

}  // namespace inspect
