// hand.h: one queue of input steps for the program on the headless host, as a hand on the mouse
// and the keyboard gives them. A step is made into its event only when it is due, since windows
// open, move and close meanwhile (a menu's pop-up opens only after its title was clicked). The
// runner turns script lines into steps, the monkey random choices.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace drive {

// A screen point found when a step is due; false, with a reason in `error`, when what it points at
// is not there.
using Where = std::function<bool(POINT* screen, std::string* error)>;
// A fixed screen point, and a client point of the main window found on the screen when due.
Where AtScreen(POINT screen);
Where AtClient(POINT client);
// How a client point of the main window becomes a Where: AtClient, or found on the screen at once.
using ClientPlace = std::function<Where(POINT client)>;

// What a step made: its event, the event in words for a log, how much longer than usual it waits
// before it, and why it could not be made.
struct Delivery {
    host::Event event;
    std::string what;
    uint32_t extraDelayMs = 0;
    std::string error;
};

enum class Outcome { Event, Nothing, Failed };
using Step = std::function<Outcome(Delivery*)>;

// A pointer event aimed where the pointer already is: a move is given anyway, or left out.
enum class SameSpot { Move, Skip };
// Which window a key or window event goes to.
enum class Surface { Main, Top };
// What a menu chosen by mouse does when the item left it open (a greyed item).
enum class LeftOpen { Stay, Escape };

// The queue's steps capture the hand itself (`this`), so a hand is never copied or moved.
class Hand {
  public:
    Hand() = default;
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;

    // Takes the next step that makes an event. Steps that make nothing are passed over. Failed
    // stops at the failing step, with the rest of the queue still there for the caller to keep or
    // Clear; false from Empty afterwards means more steps wait.
    Outcome Next(Delivery* delivery);
    bool Empty() const { return steps_.empty(); }
    void Clear() { steps_.clear(); }
    // As a new hand: no step, the pointer at 0, 0 and the button up.
    void Reset() {
        steps_.clear();
        pointer_ = lastPress_ = POINT{0, 0};
        buttonDown_ = false;
    }

    // Where the pointer is (screen), whether the button is held, and where it was last pressed.
    POINT Pointer() const { return pointer_; }
    bool ButtonDown() const { return buttonDown_; }
    POINT LastPress() const { return lastPress_; }

    // Any step, at the end or to come next.
    void Add(Step step) { steps_.push_back(std::move(step)); }
    void AddFirst(std::vector<Step> steps);

    // A move, press or release at `where`; `label` names the place in the log.
    Step PointerStep(host::EventKind kind, Where where, std::string label,
                     SameSpot same = SameSpot::Skip, uint32_t extraDelayMs = 0);
    void AddPointer(host::EventKind kind, Where where, std::string label,
                    SameSpot same = SameSpot::Skip, uint32_t extraDelayMs = 0);
    // A move there (left out when the pointer is there), a press and a release.
    std::vector<Step> ClickSteps(const Where& where, const std::string& label);
    void AddClick(const Where& where, const std::string& label);
    // A press at the client point `from` of the main window, `steps` moves in equal parts to `to`
    // (each given even where the pointer already is when `same` says Move), and the release there.
    // The move to `from` comes first unless the pointer is there.
    void AddDrag(POINT from, POINT to, int steps, SameSpot same, const std::string& fromLabel,
                 const std::string& toLabel, const ClientPlace& place = AtClient);
    // The scroll bar's thumb pressed, moved to where `position` puts it, and let go.
    void AddThumbDrag(int position);
    // A menu item chosen by mouse: a click on the bar title opens its pop-up, a click on the item
    // chooses it.
    void AddMenuByMouse(const std::string& title, const std::string& item, LeftOpen leftOpen);
    // A click on the control with this id in the top-most window.
    void AddControlClick(int id);

    // A key pressed and let go, for the top-most window; one typed character per step.
    Step KeyStep(host::EventKind kind, int vk, unsigned modifiers);
    void AddKey(int vk, unsigned modifiers);
    // A key pressed for the top-most window and held while the window system repeats it: the first
    // repeat FIRST_REPEAT_MS after the press, then one each `stepMs` (the time every step takes)
    // while the key is down; let go `holdMs` after the press, or one step after the last event.
    static constexpr uint32_t FIRST_REPEAT_MS = 500;
    void AddHeldKey(int vk, unsigned modifiers, uint32_t holdMs, uint32_t stepMs);
    void AddText(const std::string& text);
    // A Close, Minimized or Restored event for the main or the top-most window.
    void AddWindowEvent(host::EventKind kind, Surface surface);
    // The main window resized so that its client area is width x height.
    void AddResize(int width, int height);
    // The button let go outside every window of the program: no message reaches it.
    void AddReleaseOutside();

  private:
    std::deque<Step> steps_;
    POINT pointer_{0, 0};
    POINT lastPress_{0, 0};
    bool buttonDown_ = false;
};

}  // namespace drive
