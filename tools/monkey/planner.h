// planner.h: the monkey's hand on the mouse and keyboard: each time the program waits, one random
// input event, drawn from a seeded generator and biased towards what a player does on the screen
// as it stands (card places on the table, the buttons of a dialog, the items of an open menu).
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/host/host.h"
#include "tools/drive/hand.h"
#include "tools/monkey/places.h"

namespace monkey {

class Planner {
  public:
    Planner(uint32_t seed, int screenWidth, int screenHeight);

    // The next input event for the program as it stands now, what it is in words, and how long
    // after the last one it comes.
    void Next(host::Event* event, std::string* what, uint32_t* delayMs);

    // Forgets the rest of the action under way: the program has ended and will start afresh.
    void ProgramEnded();

  private:
    // A screen point found when a step is due, and its name in the log.
    struct Aim {
        drive::Where where;
        std::string label;
    };

    // Mixed: every kind of action. LongGame: nothing that ends the game or the program, so a game
    // goes on long enough to fill the history and the waste's fan.
    enum class Mood { Mixed, LongGame };

    // 0..n-1; true in `percent` of the cases; the index of a weight, drawn by weight.
    int Roll(int n);
    bool Chance(int percent);
    int Pick(std::initializer_list<int> weights);
    // Whether the player goes on with a menu command it landed on (Exit only rarely; in a long
    // game nothing that ends the game).
    bool Accepts(UINT command);

    // Actions: each adds the steps of one thing a player does, chosen for the screen as it is
    // (a modal window, an open menu, a held button, or the table).
    void PlanAction();
    void PlanForModalWindow();
    void PlanForNameDialog();
    void PlanForOpenMenu();
    void PlanWhileButtonHeld();
    void PlanOnTable();
    void PlanCardAction();
    bool PlanLegalMove();
    void PlanScrollBar();
    void PlanMenuByMouse();
    void PlanMenuByKeyboard();
    void PlanResize();
    void PlanStrayKey();
    void PlanLongGameStart();

    // Steps: a pointer event at a point found when due (`extraDelayMs` holds it back longer); a
    // click; a drag between two places in a few steps.
    void AddPointer(host::EventKind kind, const Aim& aim, uint32_t extraDelayMs = 0);
    void AddClick(const Aim& aim);
    void AddDrag(const Place& from, const Place& to);
    // A Return that picks the highlighted menu item, turned into Escape when the player does not
    // accept that item's command.
    void AddMenuReturn();

    // Points: a client point of the main window, a random point of a place, a screen point;
    // random points in a rectangle and on the screen; card places to press on and to drop on; a
    // junk file name.
    Aim AtClient(POINT client, std::string name);
    Aim AtPlace(const Place& place);
    Aim AtScreen(POINT screen);
    POINT RandomIn(const RECT& r);
    POINT RandomScreenPoint();
    Place RandomPressPlace();
    Place RandomDropPlace();
    std::string RandomJunkName();

    std::mt19937 random_;
    int screenWidth_, screenHeight_;
    drive::Hand hand_;
    Mood mood_ = Mood::Mixed;
    int menuReturnKey_ = 0;         // what AddMenuReturn's key turned out to be
    bool longGameStarted_ = false;  // the long game under way has set its variation and begun
};

}  // namespace monkey
