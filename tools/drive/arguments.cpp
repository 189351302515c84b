// arguments.cpp: numbers and screen sizes of a command line.
#include "tools/drive/arguments.h"

#include "model/whole_number.h"

namespace drive {

bool ParseScreenSize(const std::string& text, int minWidth, int minHeight, int* width,
                     int* height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0, h = 0;
    if (!ParseWholeNumber(text.substr(0, x), MAX_SCREEN_SIDE, &w) ||
        !ParseWholeNumber(text.substr(x + 1), MAX_SCREEN_SIDE, &h))
        return false;
    if (w < static_cast<uint64_t>(minWidth) || h < static_cast<uint64_t>(minHeight)) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace drive
