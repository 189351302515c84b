// whole_number.h: a whole number written in decimal digits, as the command lines and the text
// files of the program and its tools give them, read with its range checked.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

// `text` as a whole number: decimal digits alone (no sign, no space), at most `limit`. False for
// anything else, a number past 64 bits included, and `value` is then left as it was.
inline bool ParseWholeNumber(std::string_view text, uint64_t limit, uint64_t* value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    uint64_t v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || v > limit) return false;
    *value = v;
    return true;
}

// As ParseWholeNumber, for files that write each number one way only: a leading zero is refused
// too ("0" alone stands).
inline bool ParseWrittenWholeNumber(std::string_view text, uint64_t limit, uint64_t* value) {
    if (text.size() > 1 && text[0] == '0') return false;
    return ParseWholeNumber(text, limit, value);
}
