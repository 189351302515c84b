// main.cpp: the entry of morvaine-headless.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/files/replacing_writer.h"
#include "platform/win.h"
#include "tools/runner/runner.h"

namespace {

constexpr const char* USAGE =
    "usage: morvaine-headless [--screen WxH] [--clock SECONDS] [--config-dir DIR]\n"
    "                         [--data-dir DIR]\n"
    "                         [--free-memory BYTES] [--missing-bitmap NAME]...\n"
    "                         [--game N] [--winnable] [--extras | --classic] SCRIPT\n";

}  // namespace

int main(int argc, char** argv) {
    // A shot or dump past the file-size limit is a file that cannot be written, whatever ran first.
    files::IgnoreFileSizeSignal();
    runner::Options options;
    std::string error;
    if (!runner::ParseOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "morvaine-headless: %s\n%s", error.c_str(), USAGE);
        return runner::SCRIPT_ERROR;
    }
    if (options.help) {
        std::printf(
            "%sPlays the program without a display from SCRIPT, a file or - for standard "
            "input.\n",
            USAGE);
        return 0;
    }
    // The program's own options are checked as the program checks them, before it starts.
    int early = CheckCommandLine(options.programArguments.c_str());
    if (early != CONTINUE_STARTING) return early;
    if (options.script == "-") return runner::Run(options, std::cin);
    std::ifstream script(options.script, std::ios::binary);
    std::error_code ec;
    if (!script || std::filesystem::is_directory(options.script, ec)) {
        std::fprintf(stderr, "morvaine-headless: cannot read the script %s\n",
                     options.script.c_str());
        return runner::SCRIPT_ERROR;
    }
    return runner::Run(options, script);
}
