// main.cpp: morvaine-solver, the command that says whether a deal or a saved game can be won, shows
// how or the next move, writes the win as a script for morvaine-headless, and builds the atlas.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/game_number.h"
#include "model/whole_number.h"
#include "platform/files/replacing_writer.h"
#include "solver/replay.h"
#include "solver/solve.h"
#include "tools/solver/atlas.h"
#include "tools/solver/peak_memory.h"
#include "tools/solver/saved_position.h"
#include "tools/solver/scenario_writer.h"
#include "tools/solver/seeded_deal.h"

namespace {

// Turns the command line into one of three jobs: merging atlas parts, building an atlas, or
// solving a single position. Parse fills an Options and refuses combinations that do not fit
// together, and main relies on those checks afterwards. For a single position, main takes the
// table from a seed or a saved game, adds the rule options, calls the solver once and prints the
// verdict before any moves, hint or script. The exit status carries the verdict, so failures need
// a number of their own.
constexpr int EXIT_WON = 0;
constexpr int EXIT_LOST = 1;
constexpr int EXIT_UNKNOWN = 2;
constexpr int EXIT_ERROR = 3;
constexpr double ATLAS_BUDGET_SECONDS = 1;
constexpr double MAX_BUDGET_SECONDS = 86400;
// In MiB this is 2 to the 20th, so the shift to bytes in main gives at most 2 to the 40th, which
// fits a 64-bit size_t.
constexpr uint64_t MAX_MEMORY_MIB = 1 << 20;

const char HELP[] =
    "usage: morvaine-solver --game N [options]\n"
    "       morvaine-solver --saved FILE [options]\n"
    "       morvaine-solver --atlas FROM-TO [--jobs N] [--budget SECONDS] [--parts DIR] [--out "
    "FILE]\n"
    "                       [--no-merge]\n"
    "       morvaine-solver --merge [--parts DIR] [--out FILE]\n"
    "\n"
    "Says whether a game of Morvaine can be won: \"won\" with the moves that win it, \"lost\" "
    "when\n"
    "every way of playing it was tried, or \"unknown\" when the budget ran out first. Every win "
    "is\n"
    "played through the game's own rules before it is reported.\n"
    "\n"
    "A game number is the seed of the shuffle, 0 to 65535: the same number that morvaine --game N\n"
    "deals. A New game takes it from the clock (its seconds, modulo 65536).\n"
    "\n"
    "  --game N             the deal of game number N, from its start\n"
    "  --saved FILE         the position a saved game is in, with its variations; to ask whether "
    "a\n"
    "                       saved game can still be won: morvaine-solver --saved FILE --hint\n"
    "  --redeal             with one redeal of the waste (Variations: reuse the stock once)\n"
    "  --from-foundations   with cards allowed back from the foundations\n"
    "  --budget SECONDS     the processor time allowed (default 10; 1 for --atlas)\n"
    "  --memory MIB         the memory allowed to one search (default 1024)\n"
    "  --moves              print the winning moves, one a line: \"stock\", \"waste \u2192 column "
    "3\",\n"
    "                       \"column 7 \u2192 foundation\" (columns numbered 1 to 10 from the "
    "left)\n"
    "  --hint               print only the next move of a win\n"
    "  --script FILE        write a morvaine-headless script that plays the win with the mouse\n"
    "                       (plain rules, from the deal: morvaine-headless --game N FILE)\n"
    "  --atlas FROM-TO      solve every game number in the range under the plain rules; finished\n"
    "                       parts are kept in --parts DIR (default data/atlas.parts), so a run "
    "that\n"
    "                       is stopped resumes where it left off, and all parts are merged into\n"
    "                       --out FILE (default data/atlas.txt): lines \"SEED won|lost|unknown "
    "BUDGET\"\n"
    "  --jobs N             deals solved at once for --atlas (default 1)\n"
    "  --no-merge           with --atlas, write the parts only, for a merge later\n"
    "  --merge              only merge the part files in --parts DIR into --out FILE: each part\n"
    "                       must hold every seed its name gives, the parts together every seed\n"
    "                       from their lowest to their highest, none won in one and lost in\n"
    "                       another; --out is never replaced by fewer seeds than it holds\n"
    "\n"
    "Exit status: 0 won, 1 lost, 2 unknown, 3 a bad command line or a file that cannot be used.\n";

struct Options {
    long game = -1;
    std::string saved;
    bool redeal = false;
    bool fromFoundations = false;
    double budget = -1;
    uint64_t memoryMiB = 0;
    bool moves = false;
    bool hint = false;
    std::string script;
    bool atlas = false;
    bool merge = false;
    bool noMerge = false;
    uint32_t atlasFirst = 0, atlasLast = 0;
    int jobs = 1;
    std::string parts = "data/atlas.parts";
    std::string out = "data/atlas.txt";
};

bool ParseSeconds(const std::string& text, double* value) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The end pointer must have reached the end of the text, so "5s" is refused. Writing !(v > 0)
    // instead of v <= 0 also refuses NaN, and infinity fails the upper limit.
    if (text.empty() || *end != '\0' || !(v > 0) || v > MAX_BUDGET_SECONDS) return false;
    *value = v;
    return true;
}

bool ParseRange(const std::string& text, uint32_t* first, uint32_t* last) {
    size_t dash = text.find('-');
    uint64_t a, b;
    if (dash == std::string::npos || !ParseWholeNumber(text.substr(0, dash), GAME_COUNT - 1, &a) ||
        !ParseWholeNumber(text.substr(dash + 1), GAME_COUNT - 1, &b) || a > b)
        return false;
    *first = static_cast<uint32_t>(a);
    *last = static_cast<uint32_t>(b);
    return true;
}

// Answers "" when the command line is sound, otherwise what is wrong with it.
std::string Parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) return false;
            *out = argv[++i];
            return true;
        };
        std::string v;
        uint64_t n = 0;
        if (arg == "--redeal") {
            o->redeal = true;
        } else if (arg == "--from-foundations") {
            o->fromFoundations = true;
        } else if (arg == "--moves") {
            o->moves = true;
        } else if (arg == "--hint") {
            o->hint = true;
        } else if (arg == "--game") {
            if (!value(&v) || !ParseWholeNumber(v, GAME_COUNT - 1, &n))
                return "--game takes a game number, 0 to 65535";
            o->game = static_cast<long>(n);
        } else if (arg == "--saved") {
            if (!value(&o->saved) || o->saved.empty()) return "--saved takes a file name";
        } else if (arg == "--budget") {
            if (!value(&v) || !ParseSeconds(v, &o->budget))
                return "--budget takes seconds, more than 0 and at most 86400";
        } else if (arg == "--memory") {
            if (!value(&v) || !ParseWholeNumber(v, MAX_MEMORY_MIB, &n) || n < 16)
                return "--memory takes MiB, 16 or more";
            o->memoryMiB = n;
        } else if (arg == "--script") {
            if (!value(&o->script) || o->script.empty()) return "--script takes a file name";
        } else if (arg == "--atlas") {
            if (!value(&v) || !ParseRange(v, &o->atlasFirst, &o->atlasLast))
                return "--atlas takes a range of game numbers FROM-TO, 0 to 65535";
            o->atlas = true;
        } else if (arg == "--merge") {
            o->merge = true;
        } else if (arg == "--no-merge") {
            o->noMerge = true;
        } else if (arg == "--jobs") {
            if (!value(&v) || !ParseWholeNumber(v, 256, &n) || n < 1)
                return "--jobs takes 1 to 256";
            o->jobs = static_cast<int>(n);
        } else if (arg == "--parts") {
            if (!value(&o->parts) || o->parts.empty()) return "--parts takes a folder";
        } else if (arg == "--out") {
            if (!value(&o->out) || o->out.empty()) return "--out takes a file name";
        } else {
            return "unknown option " + arg;
        }
    }
    if (o->merge)
        return o->game < 0 && o->saved.empty() && !o->atlas && !o->noMerge
                   ? ""
                   : "--merge takes only --parts and --out";
    if (o->noMerge && !o->atlas) return "--no-merge goes with --atlas";
    int sources = (o->game >= 0) + !o->saved.empty() + o->atlas;
    if (sources != 1) return "give one of --game N, --saved FILE or --atlas FROM-TO";
    if (o->atlas && (o->redeal || o->fromFoundations || o->moves || o->hint || !o->script.empty()))
        return "--atlas solves the plain rules and prints no moves";
    if (!o->script.empty() && (o->game < 0 || o->redeal || o->fromFoundations))
        return "--script plays a deal (--game N) under the plain rules";
    return "";
}

std::string Figures(const solver::SolveReport& r) {
    char text[160];
    std::snprintf(text, sizeof text, "%.2f s, %llu positions, %ld MiB peak memory", r.seconds,
                  static_cast<unsigned long long>(r.positions), PeakMemoryMiB());
    std::string figures = text;
    // A win the rules refuse is a fault of the search, told rather than dropped.
    if (r.refusedWins)
        figures += "; " + std::to_string(r.refusedWins) + " win(s) refused on replay: " + r.refusal;
    return figures;
}

bool WriteScript(const std::string& path, const TableState& dealt, uint16_t seed,
                 const solver::SolveReport& r) {
    std::string base = path.substr(path.find_last_of('/') + 1);
    std::string dump = base.substr(0, base.rfind('.')) + ".json";
    if (dump == ".json") dump = base + ".json";
    solver::Scenario scenario;
    std::string error;
    if (!solver::WriteScenario(dealt, seed, r.moves, dump, &scenario, &error)) {
        std::fprintf(stderr, "morvaine-solver: the win does not play on the screen: %s\n",
                     error.c_str());
        return false;
    }
    std::string text;
    for (const std::string& line : scenario.lines)
        text += line + '\n';
    if (!files::ReplaceFile(path, text, &error)) {
        std::fprintf(stderr, "morvaine-solver: cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A file past the file-size limit is a file that cannot be written, not the end of the run.
    files::IgnoreFileSizeSignal();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(HELP, stdout);
            return 0;
        }
    }
    Options o;
    std::string wrong = Parse(argc, argv, &o);
    if (!wrong.empty()) {
        std::fprintf(stderr, "morvaine-solver: %s\n(morvaine-solver --help tells more)\n",
                     wrong.c_str());
        return EXIT_ERROR;
    }
    if (o.merge) {
        std::string error;
        if (solver::MergeAtlas(o.parts, o.out, 1, 0, &error)) return 0;
        std::fprintf(stderr, "morvaine-solver: %s\n", error.c_str());
        return EXIT_ERROR;
    }
    if (o.atlas) {
        solver::AtlasSettings atlas;
        atlas.first = o.atlasFirst;
        atlas.last = o.atlasLast;
        atlas.jobs = o.jobs;
        atlas.budgetSeconds = o.budget > 0 ? o.budget : ATLAS_BUDGET_SECONDS;
        atlas.memoryBytes = static_cast<size_t>(o.memoryMiB) << 20;
        atlas.partsDir = o.parts;
        atlas.outFile = o.out;
        atlas.merge = !o.noMerge;
        return solver::BuildAtlas(atlas) == 0 ? 0 : EXIT_ERROR;
    }

    TableState start;
    solver::SolveSettings settings;
    std::string subject;
    if (o.game >= 0) {
        start = solver::DealSeed(static_cast<uint16_t>(o.game));
        subject = "game " + std::to_string(o.game);
    } else {
        std::string error;
        if (!solver::ReadSavedPosition(o.saved, &start, &settings.variations, &error)) {
            std::fprintf(stderr, "morvaine-solver: %s: %s\n", o.saved.c_str(), error.c_str());
            return EXIT_ERROR;
        }
        subject = o.saved;
    }
    if (o.redeal) settings.variations |= VAR_REUSE_ONCE;
    if (o.fromFoundations) settings.variations |= VAR_FROM_FOUNDATION;
    if (o.budget > 0) settings.budgetSeconds = o.budget;
    if (o.memoryMiB) settings.memoryBytes = static_cast<size_t>(o.memoryMiB) << 20;

    solver::SolveReport r = solver::Solve(start, settings);
    std::string rules = settings.variations == 0                ? "plain rules"
                        : settings.variations == VAR_REUSE_ONCE ? "one redeal"
                        : settings.variations == VAR_FROM_FOUNDATION
                            ? "cards back from the foundations"
                            : "one redeal, cards back from the foundations";
    if (start.redealUsed && (settings.variations & VAR_REUSE_ONCE)) rules += " (used)";
    switch (r.verdict) {
    case solver::Verdict::Won:
        std::printf("%s (%s): won in %zu moves, verified by replay; %s\n", subject.c_str(),
                    rules.c_str(), r.moves.size(), Figures(r).c_str());
        break;
    case solver::Verdict::Lost:
        std::printf("%s (%s): lost, every position tried; %s\n", subject.c_str(), rules.c_str(),
                    Figures(r).c_str());
        break;
    default:
        std::printf("%s (%s): unknown, the %s ran out; %s\n", subject.c_str(), rules.c_str(),
                    r.outOfMemory ? "memory" : "time", Figures(r).c_str());
        break;
    }
    if (r.verdict == solver::Verdict::Won) {
        if (o.hint) {
            std::printf("next move: %s\n", r.moves.empty() ? "none, every card is home"
                                                           : solver::MoveText(r.moves[0]).c_str());
        }
        if (o.moves) {
            for (const solver::Move& m : r.moves)
                std::printf("%s\n", solver::MoveText(m).c_str());
        }
        if (!o.script.empty() && !WriteScript(o.script, start, static_cast<uint16_t>(o.game), r))
            return EXIT_ERROR;
    } else if (o.hint) {
        std::printf(r.verdict == solver::Verdict::Lost
                        ? "next move: none, the game cannot be won from here\n"
                        : "next move: none known to win within the budget\n");
    }
    return r.verdict == solver::Verdict::Won    ? EXIT_WON
           : r.verdict == solver::Verdict::Lost ? EXIT_LOST
                                                : EXIT_UNKNOWN;
}
