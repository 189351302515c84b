// command_line.h: the program's own options (--game, --winnable, --extras, --classic, --help,
// --version), read from the command line WinMain is given.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win.h"

// Whether this start turns extras mode on or off, or keeps the choice made before.
enum class ExtrasChoice { Kept, On, Off };

struct ProgramOptions {
    bool gameGiven = false;
    uint16_t game = 0;      // with gameGiven: the game the first deal deals
    bool winnable = false;  // every New deals a game known to be winnable
    ExtrasChoice extras = ExtrasChoice::Kept;
};

enum class CommandLineVerdict { Play, Help, Version, Error };

// Reads `line`, words separated by spaces; with Error, `error` is one line saying what is wrong.
CommandLineVerdict ParseCommandLine(const char* line, ProgramOptions* options, std::string* error);

// Puts the options into effect for the deals to come, choosing among the won games of
// `wonTable` (WON_TABLE_BYTES bytes; `wonCount` of its bits set); false, with `error` set, when
// --winnable has no won game to choose from.
bool ApplyProgramOptions(const ProgramOptions& options, const uint8_t* wonTable, uint32_t wonCount,
                         std::string* error);

// WinMain's reading of its command line: puts its options into effect; false when the line cannot
// be followed (CheckCommandLine, run before any window, has said why). `options` receives them.
bool StartFromCommandLine(LPCSTR lpCmdLine, ProgramOptions* options);

// What --help and --version print.
std::string HelpText(uint32_t wonCount);
std::string VersionText();

// Exit status for a command line the program cannot follow.
constexpr int COMMAND_LINE_ERROR = 2;
