// planner.cpp: the planner's hand: turning actions into input events when they are due, and the
// points on the screen they aim at.
#include "tools/monkey/planner.h"

#include <algorithm>

#include "model/table.h"
#include "tools/drive/describe.h"
#include "tools/drive/targets.h"
#include "tools/monkey/windows.h"

namespace monkey {

namespace {

constexpr uint32_t EVENT_MS = 100;  // every event comes this long after the one before
constexpr int PAUSE_PERCENT = 3;    // how often a longer pause comes before an event
constexpr int PAUSE_MIN_MS = 500;   // long enough to break a double-click
constexpr int PAUSE_MAX_MS = 3000;
constexpr int MOOD_CHANGE_PER_10000 = 1;  // per action: the player changes between moods
constexpr int PLAN_ATTEMPTS = 1000;       // actions tried before falling back to a plain move
constexpr int MAX_DRAG_STEPS = 8;
constexpr int MAX_NAME_LENGTH = 90;  // past the name box's limit of 80

const char* const NAME_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-~+=,;!@#$%^&()[]{} '";

}  // namespace

Planner::Planner(uint32_t seed, int screenWidth, int screenHeight)
    : random_(seed), screenWidth_(screenWidth), screenHeight_(screenHeight) {
    mood_ = Chance(50) ? Mood::Mixed : Mood::LongGame;
}

int Planner::Roll(int n) {
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_);
}

bool Planner::Chance(int percent) {
    return Roll(100) < percent;
}

int Planner::Pick(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights)
        total += w;
    int r = Roll(total);
    int index = 0;
    for (int w : weights) {
        if (r < w) return index;
        r -= w;
        ++index;
    }
    return index - 1;
}

void Planner::Next(host::Event* event, std::string* what, uint32_t* delayMs) {
    for (int attempt = 0; attempt < PLAN_ATTEMPTS; ++attempt) {
        drive::Delivery d;
        drive::Outcome outcome = hand_.Next(&d);
        if (outcome == drive::Outcome::Event) {
            uint32_t pause = Chance(PAUSE_PERCENT)
                                 ? static_cast<uint32_t>(PAUSE_MIN_MS + Roll(PAUSE_MAX_MS))
                                 : 0;
            *event = d.event;
            *what = d.what;
            *delayMs = EVENT_MS + d.extraDelayMs + pause;
            return;
        }
        // What the action aimed at is not there: the rest of it goes too.
        hand_.Clear();
        if (Roll(10000) < MOOD_CHANGE_PER_10000) {
            mood_ = mood_ == Mood::Mixed ? Mood::LongGame : Mood::Mixed;
            longGameStarted_ = false;
        }
        PlanAction();
    }
    // Nothing could be planned against the screen as it is: a plain move somewhere, before what the
    // last attempt planned.
    hand_.AddFirst(
        {hand_.PointerStep(host::EventKind::MouseMove, drive::AtScreen(RandomScreenPoint()), "",
                           drive::SameSpot::Move)});
    drive::Delivery d;
    hand_.Next(&d);
    *event = d.event;
    *what = d.what;
    *delayMs = EVENT_MS;
}

void Planner::ProgramEnded() {
    hand_.Clear();
    // A button held when the program ended is let go before the next one starts.
    if (hand_.ButtonDown()) hand_.AddReleaseOutside();
}

// ---- Steps
// -------------------------------------------------------------------------------------------

void Planner::AddPointer(host::EventKind kind, const Aim& aim, uint32_t extraDelayMs) {
    hand_.AddPointer(kind, aim.where, aim.label, drive::SameSpot::Skip, extraDelayMs);
}

void Planner::AddClick(const Aim& aim) {
    hand_.AddClick(aim.where, aim.label);
}

// A drag from one place to another in a few steps, let go at the end.
void Planner::AddDrag(const Place& from, const Place& to) {
    POINT p = RandomIn(from.rect);
    POINT target = RandomIn(to.rect);
    int n = 1 + Roll(MAX_DRAG_STEPS);
    hand_.AddDrag(p, target, n, drive::SameSpot::Skip, from.name, to.name);
}

void Planner::AddMenuReturn() {
    for (host::EventKind kind : {host::EventKind::KeyDown, host::EventKind::KeyUp})
        hand_.Add([this, kind](drive::Delivery* d) {
            // The key chosen at the key's going down holds for its coming up too.
            if (kind == host::EventKind::KeyDown) {
                UINT command = HighlightedPopupCommand();
                menuReturnKey_ = command == 0 || Accepts(command) ? VK_RETURN : VK_ESCAPE;
            }
            d->event.kind = kind;
            d->event.surface = drive::TopSurface();
            d->event.vk = menuReturnKey_;
            d->what = std::string(drive::KindName(kind)) + " " + drive::KeyName(menuReturnKey_, 0) +
                      " in a menu";
            return drive::Outcome::Event;
        });
}

// ---- Points
// ------------------------------------------------------------------------------------------

Planner::Aim Planner::AtClient(POINT client, std::string name) {
    return Aim{drive::AtClient(client), std::move(name)};
}

Planner::Aim Planner::AtPlace(const Place& place) {
    return AtClient(RandomIn(place.rect), place.name);
}

Planner::Aim Planner::AtScreen(POINT screen) {
    return Aim{drive::AtScreen(screen), "on the screen"};
}

POINT Planner::RandomScreenPoint() {
    return POINT{Roll(screenWidth_), Roll(screenHeight_)};
}

POINT Planner::RandomIn(const RECT& r) {
    return POINT{r.left + Roll(std::max<int>(r.right - r.left, 1)),
                 r.top + Roll(std::max<int>(r.bottom - r.top, 1))};
}

Place Planner::RandomPressPlace() {
    switch (Pick({28, 18, 36, 8, 4, 6})) {
    case 0: return StockPlace();
    case 1: return WasteTopPlace();
    case 2: return ColumnTopPlace(Roll(COLUMN_COUNT));
    case 3: return FoundationPlace(Roll(FOUNDATION_COUNT));
    case 4: {
        int column = Roll(COLUMN_COUNT);
        return ColumnInnerPlace(column, Roll(std::max(ColumnCount(column) - 1, 1)));
    }
    default: return ClientPlace();
    }
}

Place Planner::RandomDropPlace() {
    switch (Pick({35, 15, 25, 6, 4, 15})) {
    case 0: return ColumnTopPlace(Roll(COLUMN_COUNT));
    case 1: return ColumnNextPlace(Roll(COLUMN_COUNT));
    case 2: return FoundationPlace(Roll(FOUNDATION_COUNT));
    case 3: return WasteNextPlace();
    case 4: return StockPlace();
    default: return ClientPlace();
    }
}

std::string Planner::RandomJunkName() {
    std::string name;
    int length = 1 + Roll(MAX_NAME_LENGTH);
    size_t characters = std::char_traits<char>::length(NAME_CHARACTERS);
    for (int i = 0; i < length; ++i)
        name += NAME_CHARACTERS[Roll(static_cast<int>(characters))];
    return name;
}

}  // namespace monkey
