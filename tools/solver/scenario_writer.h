// scenario_writer.h: turns a winning move list into a morvaine-headless script that plays it with
// the mouse on the large cards, and picks the runner's calendar clock that deals the wanted seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/table.h"
#include "resources/resource_ids.h"
#include "solver/move.h"

namespace solver {

// The scenario runs on the runner's default screen, which gives the large cards and a client area
// of this height; the status bar covers its bottom strip, where no card can be pressed.
constexpr const char* SCENARIO_SCREEN = "1024x768";
constexpr int16_t SCENARIO_CLIENT_WIDTH = 766;
constexpr int16_t SCENARIO_CLIENT_HEIGHT = 410;
constexpr int16_t STATUS_BAR_HEIGHT = 18;

// Virtual time from the runner's start to the first deal: the click on the notice's button (at
// most three input events of 100 ms) and the splash's 3000 ms. The deal thus falls between 3.0 and
// 3.3 seconds after the start, within one whole second.
constexpr uint32_t SECONDS_BEFORE_FIRST_DEAL = 3;
constexpr int SPLASH_WAIT_MS = 3000;

// The status bar's text once the scenario's game is won from a score of 0.
constexpr const char* WIN_STATUS_TEXT = "YOU WIN !   Score: 144 ";

// The --clock value whose first deal, SECONDS_BEFORE_FIRST_DEAL later, is shuffled from `seed`.
uint32_t ClockForSeed(uint16_t seed);
// The seed that the first deal of a run started with --clock `clock` shuffles from.
uint16_t SeedForClock(uint32_t clock);

// What a scenario is made of.
struct Scenario {
    std::vector<std::string> lines;  // the script, one command or comment a line
    int moves = 0;                   // moves played, stock turns included
    int scrolls = 0;                 // scroll-bar clicks the script makes to reach long columns
};

// Plays `moves` from `dealt` through the model (left in tableState) and the hit tests of the large
// cards, and writes the script that does the same with the pointer, ending with `dump dumpFile`.
// Answers false with a reason in `error` when a move is refused or no point on the screen reaches
// the card it needs, or when the moves do not end with every foundation's top a King.
bool WriteScenario(const TableState& dealt, uint16_t seed, const std::vector<Move>& moves,
                   const std::string& dumpFile, Scenario* scenario, std::string* error);

}  // namespace solver
