// quoted.cpp: script text cut short and escaped for a message.
#include "tools/drive/quoted.h"

#include <algorithm>

namespace drive {

std::string Quoted(const std::string& text) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string quoted = "'";
    const size_t shown = std::min(text.size(), QUOTED_CHARACTERS);
    for (size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            quoted += static_cast<char>(byte);
        } else {
            quoted += "\\x";
            quoted += HEX[byte >> 4];
            quoted += HEX[byte & 0xF];
        }
    }
    if (shown < text.size()) quoted += "...";
    return quoted + "'";
}

}  // namespace drive
