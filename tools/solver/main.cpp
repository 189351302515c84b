// main.cpp: morvaine-solver searches the deals of seeds 0, 1, 2, ... for one it can win with both
// variations off, and writes that game as a scenario for morvaine-headless.
//
//   morvaine-solver [--first-seed N] [--seeds COUNT] [--node-limit N] [--out PREFIX]
//
// PREFIX.script is the script, PREFIX.args the runner's options that deal the seed, PREFIX.expect one
// JSON line naming the script's final dump (PREFIX's file name with .json) and the status bar text it
// must show.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/solver/scenario_writer.h"
#include "tools/solver/search.h"
#include "tools/solver/seeded_deal.h"

namespace {

constexpr uint32_t SEED_COUNT = 65536;

struct Options {
    uint32_t firstSeed = 0;
    uint32_t seeds = SEED_COUNT;
    uint64_t nodeLimit = solver::DEFAULT_NODE_LIMIT;
    std::string out = "win";
};

bool ParseNumber(const char* text, uint64_t limit, uint64_t* value) {
    char* end = nullptr;
    if (*text == '\0' || *text == '-') return false;
    unsigned long long v = std::strtoull(text, &end, 10);
    if (*end != '\0' || v > limit) return false;
    *value = v;
    return true;
}

bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        uint64_t n = 0;
        if (arg == "--first-seed" && ParseNumber(value, SEED_COUNT - 1, &n)) {
            options->firstSeed = static_cast<uint32_t>(n);
        } else if (arg == "--seeds" && ParseNumber(value, SEED_COUNT, &n) && n > 0) {
            options->seeds = static_cast<uint32_t>(n);
        } else if (arg == "--node-limit" && ParseNumber(value, UINT64_MAX, &n) && n > 0) {
            options->nodeLimit = n;
        } else if (arg == "--out" && *value != '\0') {
            options->out = value;
        } else {
            return false;
        }
    }
    return true;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        out.flush();
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

const char* OutcomeName(solver::SearchOutcome outcome) {
    switch (outcome) {
    case solver::SearchOutcome::Won:
        return "won";
    case solver::SearchOutcome::Lost:
        return "cannot be won";
    default:
        return "node limit";
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: morvaine-solver [--first-seed N] [--seeds COUNT] [--node-limit N] "
                             "[--out PREFIX]\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    for (uint32_t i = 0; i < options.seeds; ++i) {
        uint16_t seed = static_cast<uint16_t>((options.firstSeed + i) % SEED_COUNT);
        TableState dealt = solver::DealSeed(seed);
        auto dealStarted = std::chrono::steady_clock::now();
        solver::SearchReport report = solver::FindWin(dealt, options.nodeLimit);
        double dealSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dealStarted).count();
        std::fprintf(stderr, "seed %u: %s after %llu positions, %.1f s\n", seed, OutcomeName(report.outcome),
                     static_cast<unsigned long long>(report.nodes), dealSeconds);
        if (report.outcome != solver::SearchOutcome::Won) continue;

        std::string dumpFile = BaseName(options.out) + ".json";
        solver::Scenario scenario;
        std::string error;
        if (!solver::WriteScenario(dealt, seed, report.moves, dumpFile, &scenario, &error)) {
            std::fprintf(stderr, "seed %u: the won game does not play on the screen: %s\n", seed, error.c_str());
            continue;
        }
        uint32_t clock = solver::ClockForSeed(seed);
        std::vector<std::string> args = {"--screen " + std::string(solver::SCENARIO_SCREEN) + " --clock " +
                                         std::to_string(clock)};
        // The dump's main window, its status bar (the STATIC child with id 0), and the text it shows.
        std::vector<std::string> expect = {"{\"dump\": \"" + dumpFile +
                                           "\", \"window\": \"MainClass\", \"child\": 0, \"text\": \"" +
                                           solver::WIN_STATUS_TEXT + "\"}"};
        if (!WriteLines(options.out + ".script", scenario.lines) || !WriteLines(options.out + ".args", args) ||
            !WriteLines(options.out + ".expect", expect)) {
            std::fprintf(stderr, "cannot write %s.script, .args or .expect\n", options.out.c_str());
            return 1;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("seed %u, --clock %u: %d moves, %d scroll clicks, %llu positions; %u deals tried in %.1f s\n",
                    seed, clock, scenario.moves, scenario.scrolls, static_cast<unsigned long long>(report.nodes),
                    i + 1, seconds);
        return 0;
    }
    std::fprintf(stderr, "no deal won among the seeds tried\n");
    return 1;
}
