// options.cpp: the command line of morvaine-monkey.
#include "tools/monkey/options.h"

#include <cstdlib>

namespace monkey {

namespace {

constexpr int MAX_SCREEN_SIDE = 32767;
constexpr int MIN_SCREEN_WIDTH = 64;   // room for a window's frame and a few pixels of table
constexpr int MIN_SCREEN_HEIGHT = 64;

bool ParseUnsigned(const std::string& text, uint64_t limit, uint64_t* value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (*end != 0 || v > limit) return false;
    *value = v;
    return true;
}

bool ParseScreen(const std::string& text, Options* options) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0, h = 0;
    if (!ParseUnsigned(text.substr(0, x), MAX_SCREEN_SIDE, &w) ||
        !ParseUnsigned(text.substr(x + 1), MAX_SCREEN_SIDE, &h))
        return false;
    if (w < MIN_SCREEN_WIDTH || h < MIN_SCREEN_HEIGHT) return false;
    options->screenWidth = static_cast<int>(w);
    options->screenHeight = static_cast<int>(h);
    return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--trace") {
            options->trace = true;
            continue;
        }
        if (i + 1 >= argc) {
            *error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument " + arg;
            return false;
        }
        std::string v = argv[++i];
        uint64_t n = 0;
        if (arg == "--seed") {
            if (!ParseUnsigned(v, 0xFFFFFFFFull, &n)) {
                *error = "--seed expects a number 0..4294967295";
                return false;
            }
            options->seed = static_cast<uint32_t>(n);
        } else if (arg == "--events") {
            if (!ParseUnsigned(v, UINT64_MAX, &n)) {
                *error = "--events expects a number of events";
                return false;
            }
            options->events = n;
        } else if (arg == "--screen") {
            if (!ParseScreen(v, options)) {
                *error = "--screen expects WxH, each 64..32767, e.g. 1024x768";
                return false;
            }
        } else if (arg == "--config-dir") {
            options->configDir = v;
        } else if (arg == "--report-every") {
            if (!ParseUnsigned(v, UINT64_MAX, &n)) {
                *error = "--report-every expects a number of events";
                return false;
            }
            options->reportEvery = n;
        } else {
            *error = "unknown argument " + arg;
            return false;
        }
    }
    return true;
}

}  // namespace monkey
