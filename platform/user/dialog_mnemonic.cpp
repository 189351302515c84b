// dialog_mnemonic.cpp: finding a control's mnemonic.
#include "platform/user/dialog_mnemonic.h"

#include <cctype>

namespace user {

char FoldMnemonic(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) return static_cast<char>(std::tolower(u));
    // Windows-1252 accented capitals 0xC0..0xDE (except the multiplication sign) fold 0x20 up.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 0x20);
    return c;
}

char MnemonicOf(const char* text) {
    if (text == nullptr) return 0;
    for (const char* p = text; *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        const char* q = p + 1;
        while (*q == ' ')
            ++q;
        return FoldMnemonic(*q);
    }
    return 0;
}

}  // namespace user
