// options.cpp: the command line of morvaine-monkey.
#include "tools/monkey/options.h"

#include "model/whole_number.h"
#include "tools/drive/arguments.h"

namespace monkey {

namespace {

constexpr int MIN_SCREEN_WIDTH = 64;  // room for a window's frame and a few pixels of table
constexpr int MIN_SCREEN_HEIGHT = 64;

}  // namespace

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--trace") {
            options->trace = true;
            continue;
        }
        if (i + 1 >= argc) {
            *error =
                arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument " + arg;
            return false;
        }
        std::string v = argv[++i];
        uint64_t n = 0;
        if (arg == "--seed") {
            if (!ParseWholeNumber(v, 0xFFFFFFFFull, &n)) {
                *error = "--seed expects a number 0..4294967295";
                return false;
            }
            options->seed = static_cast<uint32_t>(n);
        } else if (arg == "--events") {
            if (!ParseWholeNumber(v, UINT64_MAX, &n)) {
                *error = "--events expects a number of events";
                return false;
            }
            options->events = n;
        } else if (arg == "--screen") {
            if (!drive::ParseScreenSize(v, MIN_SCREEN_WIDTH, MIN_SCREEN_HEIGHT,
                                        &options->screenWidth, &options->screenHeight)) {
                *error = "--screen expects WxH, each 64..32767, e.g. 1024x768";
                return false;
            }
        } else if (arg == "--config-dir") {
            options->configDir = v;
        } else if (arg == "--report-every") {
            if (!ParseWholeNumber(v, UINT64_MAX, &n)) {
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
