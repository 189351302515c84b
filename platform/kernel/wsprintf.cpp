// wsprintf.cpp: the old formatter, with 16-bit integers unless 'l' asks for 32 and a 1024-byte
// limit.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/win.h"

namespace {

// Bytes wsprintf stores at most, the terminator included; what would go past them is dropped.
constexpr size_t WSPRINTF_LIMIT = 1024;
// Widths and precisions beyond what the output can hold change nothing; reading stops growing here.
constexpr int FIELD_LIMIT = static_cast<int>(WSPRINTF_LIMIT);
constexpr const char* NULL_STRING_TEXT = "(null)";

class Output {
  public:
    explicit Output(char* out) : out_(out) {}
    void put(char c) {
        if (used_ < WSPRINTF_LIMIT - 1) out_[used_++] = c;
    }
    void put(std::string_view s) {
        for (char c : s)
            put(c);
    }
    void repeat(char c, int count) {
        for (int i = 0; i < count; ++i)
            put(c);
    }
    int finish() {
        out_[used_] = '\0';
        return static_cast<int>(used_);
    }

  private:
    char* out_;
    size_t used_ = 0;
};

struct Conversion {
    bool left = false;       // '-'
    bool alternate = false;  // '#'
    bool zero = false;       // '0'
    int width = 0;
    int precision = -1;  // none given
    bool wide = false;   // 'l': a 32-bit argument
};

int ReadNumber(const char*& p) {
    int n = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (n < FIELD_LIMIT) n = n * 10 + (*p - '0');
    return n;
}

// Reads the flags, width, precision and size of one conversion; p is left on the type character.
Conversion ReadConversion(const char*& p) {
    Conversion conversion;
    for (;; ++p) {
        if (*p == '-')
            conversion.left = true;
        else if (*p == '#')
            conversion.alternate = true;
        else if (*p == '0')
            conversion.zero = true;
        else
            break;
    }
    conversion.width = ReadNumber(p);
    if (*p == '.') {
        ++p;
        conversion.precision = ReadNumber(p);
    }
    if (*p == 'l') {
        conversion.wide = true;
        ++p;
    } else if (*p == 'h') {
        ++p;
    }
    return conversion;
}

// Pads `prefix`, `zeros` zeros and `body` to the field's width; with '0', a number's padding zeros
// go between its prefix and its digits.
void PutField(Output& out, const Conversion& conversion, std::string_view prefix, int zeros,
              std::string_view body, bool numeric) {
    int length = static_cast<int>(prefix.size() + body.size()) + zeros;
    int padding = conversion.width > length ? conversion.width - length : 0;
    if (!conversion.left && !(conversion.zero && numeric)) out.repeat(' ', padding);
    out.put(prefix);
    if (!conversion.left && conversion.zero && numeric) out.repeat('0', padding);
    out.repeat('0', zeros);
    out.put(body);
    if (conversion.left) out.repeat(' ', padding);
}

// A number's digits in base 10 or 16, then as many zeros as its precision asks for in front
// (a zero still shows one digit).
void PutNumber(Output& out, const Conversion& conversion, std::string_view prefix, uint32_t value,
               unsigned base, bool upper) {
    const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = symbols[value % base];
        value /= base;
    } while (value != 0);
    const int digits = static_cast<int>(end - p);
    const int zeros = conversion.precision > digits ? conversion.precision - digits : 0;
    PutField(out, conversion, prefix, zeros, std::string_view(p, static_cast<size_t>(digits)),
             true);
}

void PutSigned(Output& out, const Conversion& conversion, int32_t value) {
    const uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    PutNumber(out, conversion, value < 0 ? "-" : "", magnitude, 10, false);
}

void PutUnsigned(Output& out, const Conversion& conversion, uint32_t value, char type) {
    const bool hex = type == 'x' || type == 'X';
    std::string_view prefix;
    if (hex && conversion.alternate && value != 0) prefix = type == 'x' ? "0x" : "0X";
    PutNumber(out, conversion, prefix, value, hex ? 16 : 10, type == 'X');
}

void PutString(Output& out, const Conversion& conversion, const char* s) {
    if (s == nullptr) s = NULL_STRING_TEXT;
    size_t length = 0;
    while (s[length] != '\0' &&
           (conversion.precision < 0 || length < static_cast<size_t>(conversion.precision)))
        ++length;
    PutField(out, conversion, "", 0, std::string_view(s, length), false);
}

}  // namespace

// wsprintf: formats into out, storing at most 1024 bytes with the terminator; the characters
// stored.
int wsprintf(LPSTR out, LPCSTR format, ...) {
    if (out == nullptr) return 0;
    Output output(out);
    if (format == nullptr) return output.finish();
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            output.put(*p);
            continue;
        }
        ++p;
        const Conversion conversion = ReadConversion(p);
        // Without 'l' an integer is a 16-bit int: the argument is cut to its low 16 bits.
        switch (*p) {
        case '\0': --p; break;
        case 'd':
        case 'i': {
            int arg = va_arg(args, int);
            PutSigned(output, conversion,
                      conversion.wide ? static_cast<int32_t>(arg) : static_cast<int16_t>(arg));
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            unsigned arg = va_arg(args, unsigned);
            PutUnsigned(output, conversion,
                        conversion.wide ? static_cast<uint32_t>(arg) : static_cast<uint16_t>(arg),
                        *p);
            break;
        }
        case 'c': {
            const char c[1] = {static_cast<char>(va_arg(args, int))};
            PutField(output, conversion, "", 0, std::string_view(c, 1), false);
            break;
        }
        case 's': PutString(output, conversion, va_arg(args, const char*)); break;
        default:
            // '%%' and any type character it does not know are copied as they are.
            output.put(*p);
            break;
        }
    }
    va_end(args);
    return output.finish();
}
