// arguments.h: reading the numbers of a command line, for morvaine-headless and morvaine-monkey.
#pragma once

#include <cstdint>
#include <string>

namespace drive {

constexpr int MAX_SCREEN_SIDE = 32767;

// A whole number of decimal digits only, at most `limit`; false for anything else.
bool ParseUnsigned(const std::string& text, uint64_t limit, uint64_t* value);
// "WxH", each side from its minimum to MAX_SCREEN_SIDE.
bool ParseScreenSize(const std::string& text, int minWidth, int minHeight, int* width, int* height);

}  // namespace drive
