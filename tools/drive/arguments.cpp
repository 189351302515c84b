// arguments.cpp: numbers and screen sizes of a command line.
#include "tools/drive/arguments.h"

#include <cstdlib>

namespace drive {

bool ParseUnsigned(const std::string& text, uint64_t limit, uint64_t* value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (*end != 0 || v > limit) return false;
    *value = v;
    return true;
}

bool ParseScreenSize(const std::string& text, int minWidth, int minHeight, int* width,
                     int* height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0, h = 0;
    if (!ParseUnsigned(text.substr(0, x), MAX_SCREEN_SIDE, &w) ||
        !ParseUnsigned(text.substr(x + 1), MAX_SCREEN_SIDE, &h))
        return false;
    if (w < static_cast<uint64_t>(minWidth) || h < static_cast<uint64_t>(minHeight)) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace drive
