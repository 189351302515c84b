// codepage.h: between the program's Windows-1252 text and the UTF-8 of SDL and the desktop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host::sdl {

// The UTF-8 form of Windows-1252 text (window titles, text for the clipboard).
std::string Utf8FromWindows1252(std::string_view text);

// The Windows-1252 form of UTF-8 text; a character the code page lacks becomes '?'.
std::string Windows1252FromUtf8(std::string_view text);

// The Windows-1252 byte of a Unicode character, or 0 when the code page lacks it (or it is NUL).
uint8_t Windows1252FromCodePoint(char32_t cp);

// The characters of UTF-8 text; a malformed sequence gives U+FFFD and decoding goes on after it.
std::u32string CodePointsFromUtf8(std::string_view text);

}  // namespace host::sdl
