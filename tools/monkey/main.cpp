// main.cpp: the entry of morvaine-monkey.
#include <cstdio>

#include "tools/monkey/monkey.h"

int main(int argc, char** argv) {
    monkey::Options options;
    std::string error;
    if (!monkey::ParseOptions(argc, argv, &options, &error)) {
        std::fprintf(
            stderr,
            "morvaine-monkey: %s\n"
            "usage: morvaine-monkey [--seed N] [--events N] [--screen WxH] [--config-dir DIR]\n"
            "                       [--report-every N] [--trace]\n",
            error.c_str());
        return monkey::SETUP_ERROR;
    }
    return monkey::Run(options);
}
