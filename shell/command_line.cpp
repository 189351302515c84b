// command_line.cpp: the program's options, its help and its version, and the check made before
// any window exists.
#include "shell/command_line.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "model/game_number.h"
#include "platform/win.h"
#include "resources/won_games.h"

#ifndef MORVAINE_VERSION
// A build that passes no version still compiles, and --version then prints "morvaine unknown".
#define MORVAINE_VERSION "unknown"
#endif

namespace {

// Splits at runs of white space and knows no quoting, so an argument with a space in it becomes
// two words. A null or blank line gives an empty list.
std::vector<std::string> Words(const char* line) {
    std::vector<std::string> words;
    const char* spaces = " \t\n\v\f\r";
    // The condition itself skips the white space before it tests for the end, so trailing blanks
    // add no empty word: " --game  7 " gives "--game" and "7". ParseCommandLine relies on this
    // when it reads word[0].
    for (const char* at = line != nullptr ? line : ""; *(at += std::strspn(at, spaces)) != '\0';) {
        size_t length = std::strcspn(at, spaces);
        words.emplace_back(at, length);
        at += length;
    }
    return words;
}

// What --winnable says in a build that knows no winnable game.
constexpr const char* NO_WON_GAME =
    "--winnable: this build knows no winnable game (it was built without the atlas of deals, "
    "data/atlas.txt, or with none won in it)";

}  // namespace

CommandLineVerdict ParseCommandLine(const char* line, ProgramOptions* options, std::string* error) {
    std::vector<std::string> words = Words(line);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--help" || word == "-h") return CommandLineVerdict::Help;
        if (word == "--version") return CommandLineVerdict::Version;
        if (word == "--winnable") {
            options->winnable = true;
        } else if (word == "--extras") {
            options->extras = ExtrasChoice::On;
        } else if (word == "--classic") {
            options->extras = ExtrasChoice::Off;
        } else if (word == "--game") {
            if (i + 1 >= words.size() || !ReadGameNumber(words[i + 1].c_str(), &options->game)) {
                *error = "--game expects a game number, 0 to 65535";
                return CommandLineVerdict::Error;
            }
            options->gameGiven = true;
            ++i;
        } else if (word.rfind("--game=", 0) == 0) {
            if (!ReadGameNumber(word.c_str() + 7, &options->game)) {
                *error = "--game expects a game number, 0 to 65535";
                return CommandLineVerdict::Error;
            }
            options->gameGiven = true;
        } else {
            *error = (word[0] == '-' ? "unknown option " : "unexpected argument ") + word +
                     " (morvaine --help lists the options)";
            return CommandLineVerdict::Error;
        }
    }
    return CommandLineVerdict::Play;
}

bool ApplyProgramOptions(const ProgramOptions& options, const uint8_t* wonTable, uint32_t wonCount,
                         std::string* error) {
    DealFromClock();
    if (options.winnable) {
        // Tested before the table is handed on, since a table without a set bit offers no game to
        // choose. A --game given as well is then not applied either.
        if (wonCount == 0) {
            *error = NO_WON_GAME;
            return false;
        }
        DealOnlyWinnable(wonTable);
    }
    // The number is not looked up in wonTable here, even when --winnable is given too.
    if (options.gameGiven) DealGameNext(options.game);
    return true;
}

std::string HelpText(uint32_t wonCount) {
    return std::string(
               "usage: morvaine [--game N] [--winnable] [--extras | --classic]\n"
               "       morvaine --help | --version\n"
               "\n"
               "Forty Thieves, a patience with two packs of cards.\n"
               "\n"
               "  --game N     the first deal is game number N; a New after it deals from the "
               "clock\n"
               "  --winnable   every New deals a game known to be winnable: the first at or after "
               "the\n"
               "               clock's game number that the atlas of deals records as won\n"
               "  --extras     plays in extras mode, kept for the next starts: the game number "
               "and\n"
               "               what the atlas says of it in the status bar, an Extras menu (Deal\n"
               "               Game Number, Deal Winnable Games Only, Statistics), the keys F2 "
               "New,\n"
               "               Ctrl+Z Undo, Ctrl+Y and Shift+Ctrl+Z Redo, F1 Help, a bold focus "
               "ring\n"
               "  --classic    plays the classic program again (also Extras > Classic Mode)\n"
               "  --help       shows this text and ends\n"
               "  --version    shows the program's version and ends\n"
               "\n"
               "A game number is the seed of the shuffle, 0 to 65535. A New takes it from the "
               "clock:\n"
               "the seconds since 1970-01-01 00:00 UTC, their low 16 bits (their remainder by "
               "65536),\n"
               "so two News in the same second deal the same game, and a game can be shared by "
               "its\n"
               "number. This build knows ") +
           std::to_string(wonCount) +
           " of the 65536 games to be winnable.\n"
           "\n"
           "Whether a saved game can still be won, and its next move:\n"
           "  morvaine-solver --saved FILE --hint\n"
           "\n"
           "Settings are kept in $XDG_CONFIG_HOME/morvaine/tavrine.ini (~/.config/morvaine/);\n"
           "the statistics of extras mode in $XDG_DATA_HOME/morvaine/statistics\n"
           "(~/.local/share/morvaine/); "
           "saved games are written in the current folder. MORVAINE_SCALE=1..4\n"
           "sets the size of each of the program's pixels on the screen; MORVAINE_CLOCK=SECONDS\n"
           "deals from a given calendar time.\n";
}

std::string VersionText() {
    return std::string("morvaine ") + MORVAINE_VERSION + "\n";
}

int CheckCommandLine(LPCSTR lpCmdLine) {
    ProgramOptions options;
    std::string error;
    switch (ParseCommandLine(lpCmdLine, &options, &error)) {
    case CommandLineVerdict::Help: std::fputs(HelpText(WON_GAME_COUNT).c_str(), stdout); return 0;
    case CommandLineVerdict::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case CommandLineVerdict::Error:
        std::fprintf(stderr, "morvaine: %s\n", error.c_str());
        return COMMAND_LINE_ERROR;
    case CommandLineVerdict::Play: break;
    }
    if (options.winnable && WON_GAME_COUNT == 0) {
        std::fprintf(stderr, "morvaine: %s\n", NO_WON_GAME);
        return COMMAND_LINE_ERROR;
    }
    return CONTINUE_STARTING;
}

bool StartFromCommandLine(LPCSTR lpCmdLine, ProgramOptions* options) {
    std::string error;
    if (ParseCommandLine(lpCmdLine, options, &error) != CommandLineVerdict::Play) return false;
    return ApplyProgramOptions(*options, WON_GAMES, WON_GAME_COUNT, &error);
}
