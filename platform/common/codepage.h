// codepage.h: between the program's Windows-1252 text and the UTF-8 of the host: its desktop, its
// file names and the scripted runner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The UTF-8 form of Windows-1252 text (window titles, text for the clipboard).
std::string Utf8FromWindows1252(std::string_view text);

// The Windows-1252 form of UTF-8 text; a character the code page lacks becomes '?'.
std::string Windows1252FromUtf8(std::string_view text);

// Whether the byte stands for a character of the code page: all but 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, which Utf8FromWindows1252 keeps as the C1 control characters of the same value.
bool Windows1252Assigned(uint8_t byte);

// The Windows-1252 byte of a Unicode character, or 0 when the code page lacks it (or it is NUL).
uint8_t Windows1252FromCodePoint(char32_t cp);

// The characters of UTF-8 text; a malformed sequence gives U+FFFD and decoding goes on after it.
std::u32string CodePointsFromUtf8(std::string_view text);

}  // namespace platform
