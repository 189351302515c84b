// codepage.cpp: Windows-1252 to Unicode and back, and UTF-8 coding.
#include "platform/common/codepage.h"

#include <array>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Unicode of the bytes 0x80..0x9F. The five bytes the code page leaves unassigned stand for the C1
// control characters of the same value, as Windows converts them, so that no byte is lost.
constexpr std::array<char32_t, 32> HIGH_CONTROLS = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointFromWindows1252(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return HIGH_CONTROLS[byte - 0x80];
    return byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
int SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string Utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, CodePointFromWindows1252(static_cast<uint8_t>(c)));
    return out;
}

bool Windows1252Assigned(uint8_t byte) {
    char32_t cp = CodePointFromWindows1252(byte);
    return cp < 0x80 || cp > 0x9F;
}

uint8_t Windows1252FromCodePoint(char32_t cp) {
    if (cp == 0) return 0;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<uint8_t>(cp);
    for (size_t i = 0; i < HIGH_CONTROLS.size(); ++i)
        if (HIGH_CONTROLS[i] == cp) return static_cast<uint8_t>(0x80 + i);
    return 0;
}

std::u32string CodePointsFromUtf8(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        uint8_t lead = static_cast<uint8_t>(text[i]);
        int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length; ++k) {
            uint8_t next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        if (wellFormed && (cp < SMALLEST[length] || surrogate || cp > 0x10FFFF)) wellFormed = false;
        if (!wellFormed) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        out += cp;
        i += length;
    }
    return out;
}

std::string Windows1252FromUtf8(std::string_view text) {
    std::string out;
    for (char32_t cp : CodePointsFromUtf8(text)) {
        uint8_t byte = Windows1252FromCodePoint(cp);
        if (byte == 0 && cp != 0) byte = '?';
        out += static_cast<char>(byte);
    }
    return out;
}

}  // namespace platform
