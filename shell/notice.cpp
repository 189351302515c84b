// notice.cpp: the notice lines, stored as pairs of an offset string and a scrambled string of the
// same length, and rebuilt when the notice dialog starts. Only the pairs are in the program's data:
// the readable texts below are consumed while compiling.
#include "shell/notice.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int NOTICE_BUFFER = 82;  // up to 81 characters and the terminator
constexpr uint8_t NOTICE_BIAS = 0x5D;

struct NoticePair {
    char offset[NOTICE_BUFFER];
    char scrambled[NOTICE_BUFFER];
};

// The offset characters run through the printable range in a pattern of their own per line; the
// scrambled character is chosen so that scrambled + offset - bias gives the text back, and it is
// never 0 for printable text.
constexpr NoticePair Scramble(const char* text, int line) {
    NoticePair pair{};
    for (int i = 0; text[i] != 0 && i < NOTICE_BUFFER - 1; ++i) {
        char offset = static_cast<char>(' ' + (i * 7 + line * 13) % 90);
        pair.offset[i] = offset;
        pair.scrambled[i] = static_cast<char>(static_cast<uint8_t>(text[i]) -
                                              static_cast<uint8_t>(offset) + NOTICE_BIAS);
    }
    return pair;
}

constexpr NoticePair noticePairs[NOTICE_LINE_COUNT] = {
    Scramble("Morvaine is free software. You may play it, copy it and give it away,", 0),
    Scramble("and you may study, change and share its source code under the terms", 1),
    Scramble("of the GNU General Public License, version 3 or any later version.", 2),
    Scramble("It comes with no warranty of any kind.", 3),
    Scramble("Please pass it on whole, with its credits and its licence, so that", 4),
    Scramble("everyone who plays it knows where it came from and keeps the same", 5),
    Scramble("freedoms that you have.", 6),
    Scramble("Enjoy the game,", 7),
    Scramble("the Morvaine", 8),
    Scramble("developers", 9),
};

}  // namespace

void RebuildNoticeLine(int index, char* out) {
    char offset[NOTICE_BUFFER];
    char scrambled[NOTICE_BUFFER];
    std::memcpy(offset, noticePairs[index].offset, NOTICE_BUFFER);
    std::memcpy(scrambled, noticePairs[index].scrambled, NOTICE_BUFFER);
    size_t length = std::strlen(offset);
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<char>(static_cast<uint8_t>(scrambled[i]) +
                                   static_cast<uint8_t>(offset[i]) - NOTICE_BIAS);
    out[length] = 0;
}
