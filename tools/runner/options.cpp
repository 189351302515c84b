// options.cpp: the runner's command line.
#include "model/whole_number.h"
#include "tools/drive/arguments.h"
#include "tools/runner/runner.h"

namespace runner {

namespace {

// The full-screen client area is the screen's height less a caption: at least one row of it.
constexpr int MIN_SCREEN_WIDTH = 1;
constexpr int MIN_SCREEN_HEIGHT = 21;

}  // namespace

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            options->help = true;
            return true;
        } else if (arg == "--screen") {
            if (!value(&v)) return false;
            if (!drive::ParseScreenSize(v, MIN_SCREEN_WIDTH, MIN_SCREEN_HEIGHT,
                                        &options->screenWidth, &options->screenHeight)) {
                *error = "--screen expects WxH, e.g. 1024x768";
                return false;
            }
        } else if (arg == "--clock") {
            uint64_t seconds = 0;
            if (!value(&v)) return false;
            if (!ParseWholeNumber(v, 0xFFFFFFFFull, &seconds)) {
                *error = "--clock expects seconds since 1970 (0..4294967295)";
                return false;
            }
            options->clockGiven = true;
            options->clockSeconds = static_cast<uint32_t>(seconds);
        } else if (arg == "--config-dir") {
            if (!value(&options->configDir)) return false;
        } else if (arg == "--data-dir") {
            if (!value(&options->dataDir)) return false;
        } else if (arg == "--free-memory") {
            uint64_t bytes = 0;
            if (!value(&v)) return false;
            if (!ParseWholeNumber(v, 0xFFFFFFFFull, &bytes)) {
                *error = "--free-memory expects a number of bytes";
                return false;
            }
            options->freeMemoryGiven = true;
            options->freeMemory = static_cast<uint32_t>(bytes);
        } else if (arg == "--missing-bitmap") {
            if (!value(&v)) return false;
            options->missingBitmaps.push_back(v);
        } else if (arg == "--game") {
            uint64_t game = 0;
            if (!value(&v)) return false;
            if (!ParseWholeNumber(v, 65535, &game)) {
                *error = "--game expects a game number, 0 to 65535";
                return false;
            }
            options->programArguments += " --game " + std::to_string(game);
        } else if (arg == "--winnable") {
            options->programArguments += " --winnable";
        } else if (arg == "--extras" || arg == "--classic") {
            options->programArguments += " " + arg;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            *error = "unknown option " + arg;
            return false;
        } else if (options->script.empty()) {
            options->script = arg;
        } else {
            *error = "more than one script given";
            return false;
        }
    }
    if (options->script.empty()) {
        *error = "no script given";
        return false;
    }
    return true;
}

}  // namespace runner
