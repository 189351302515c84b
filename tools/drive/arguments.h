// arguments.h: reading the screen sizes of a command line, for morvaine-headless and
// morvaine-monkey (their numbers are read by model/whole_number.h).
#pragma once

#include <cstdint>
#include <string>

namespace drive {

constexpr int MAX_SCREEN_SIDE = 32767;

// "WxH", each side from its minimum to MAX_SCREEN_SIDE.
bool ParseScreenSize(const std::string& text, int minWidth, int minHeight, int* width, int* height);

}  // namespace drive
