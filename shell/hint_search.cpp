// hint_search.cpp: a search that yields to the message loop. The solver asks its poll about every
// thousand positions; every few hundredths of a second of processor time the poll looks at the
// queue, lets the window repaint, and hands the host a moment (a page draws only then).
#include "shell/hint_search.h"

#include <chrono>

#include "model/rules.h"
#include "solver/search.h"

namespace {

constexpr auto LOOK_EVERY = std::chrono::milliseconds(30);
constexpr int MOST_MESSAGES_A_LOOK = 64;  // a paint that validates nothing cannot hold the search

bool thinking = false;

// A message the search carries out itself and goes on: a repaint, a pointer move, the rest of the
// key that asked for the hint (its release and its character).
bool CarriedOutMeanwhile(UINT message) {
    switch (message) {
    case WM_PAINT:
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR: return true;
    default: return false;
    }
}

// Carries out what may be carried out; false when something else waits for the program.
bool LookAtQueue(HWND window) {
    MSG msg;
    for (int i = 0; i < MOST_MESSAGES_A_LOOK && PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE); ++i) {
        if (!CarriedOutMeanwhile(msg.message)) return false;
        PeekMessage(&msg, msg.hwnd, msg.message, msg.message, PM_REMOVE);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (!IsWindow(window)) return false;
    }
    // Whatever was drawn is shown, and a host that shows nothing while the program runs (a web
    // page) gets its moment.
    WaitUntilTick(GetCurrentTime() + 1);
    return IsWindow(window);
}

}  // namespace

bool HintThinking() {
    return thinking;
}

solver::SolveReport SearchWhileWaiting(HWND window, const TableState& position,
                                       double budgetSeconds, WaitEnd* end) {
    solver::SolveSettings settings;
    settings.variations = variationFlags;
    settings.budgetSeconds = budgetSeconds;
    settings.memoryBytes = HINT_MEMORY_BYTES;
    auto nextLook = solver::Clock::now() + LOOK_EVERY;
    settings.keepGoing = [window, &nextLook] {
        if (solver::Clock::now() < nextLook) return true;
        bool goOn = LookAtQueue(window);
        nextLook = solver::Clock::now() + LOOK_EVERY;
        return goOn;
    };
    HCURSOR previous = SetCursor(LoadCursor(0, IDC_WAIT));
    thinking = true;
    solver::SolveReport report = solver::Solve(position, settings);
    thinking = false;
    if (!IsWindow(window)) {
        *end = WaitEnd::WindowGone;
        return report;
    }
    SetCursor(previous);
    *end = report.stopped ? WaitEnd::Interrupted : WaitEnd::Answered;
    return report;
}
