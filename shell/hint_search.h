// hint_search.h: the solver's search run from the game's message loop: the hourglass shows, the
// window goes on repainting, and a key or a click of the player ends the wait.
#pragma once

#include "model/table.h"
#include "platform/win.h"
#include "solver/solve.h"

// The processor time one search of a hint may take.
constexpr double HINT_BUDGET_SECONDS = 2;

// What the search may hold at most. A web page never gives back memory it took, so it takes less.
#ifdef MORVAINE_HINT_MEMORY_MIB
constexpr size_t HINT_MEMORY_BYTES = size_t{MORVAINE_HINT_MEMORY_MIB} << 20;
#else
constexpr size_t HINT_MEMORY_BYTES = size_t{256} << 20;
#endif

// How the search from the message loop ended besides its verdict.
enum class WaitEnd : uint8_t {
    Answered,     // the search gave its verdict (Won, Lost, or Unknown when its budget ran out)
    Interrupted,  // the player pressed a key or the button, or something else came for the program;
                  // that message waits in the queue and is handled as ever after the search
    WindowGone,   // the main window was closed meanwhile: nothing of the game may be touched
};

// Searches from `position` under the variations in force within `budgetSeconds` of processor
// time, looking at the message queue every few hundredths of a second: paints and pointer moves
// are carried out, anything else ends the wait. The hourglass shows meanwhile.
solver::SolveReport SearchWhileWaiting(HWND window, const TableState& position,
                                       double budgetSeconds, WaitEnd* end);

// True while a search runs, for the window's cursor: the hourglass stays whatever the pointer
// crosses.
bool HintThinking();
