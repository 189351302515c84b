// headless_host.cpp: the headless host: surfaces kept in memory, scripted input, virtual clocks.
#include <algorithm>
#include <deque>
#include <map>

#include "platform/host/headless/headless.h"

namespace host::headless {
namespace {

// Keeps a whole host in one state object: copies of what was presented, a queue of scripted
// events, a clock that is just a number, and the hooks. A request for an event takes what is due,
// may then jump the clock to a queued event, next asks the idle hook, and last falls back on an
// answer of its own. Present copies pixels into the surface's screen copy, which OnScreen and
// WritePng read back. Ticks wrap at 32 bits, so they are compared through DueBy or a signed
// difference, not directly.
constexpr ScreenSize kDefaultScreen{};

struct SurfaceRecord {
    SurfaceInfo info;
    gdi::Surface screen;  // what has been presented
};

struct QueuedEvent {
    Event event;
    uint32_t due;
    uint64_t order;  // keeps events due at the same tick in the order they were queued
};

struct HostState {
    uint32_t tick = 0;
    uint32_t calendarBase = 0;
    uint32_t calendarTickBase = 0;
    ScreenSize screen = kDefaultScreen;
    std::map<SurfaceId, SurfaceRecord> surfaces;
    SurfaceId nextId = 1;
    std::deque<QueuedEvent> events;
    uint64_t nextOrder = 0;
    IdleHook hook;
    WaitHook waitHook;
    PresentHook presentHook;
    // Keeps a starved host from sending Close twice; queuing an event clears it.
    bool closeSent = false;
    bool buttonHeld = false;  // a ButtonDown was delivered and no ButtonUp since
    bool starved = false;
    CursorShape cursor = CursorShape::Arrow;
    std::string clipboard;
};

HostState& State() {
    static HostState state;
    return state;
}

bool DueBy(uint32_t due, uint32_t tick) {
    return static_cast<int32_t>(tick - due) >= 0;
}

// The queued event that comes first in time (ties in queuing order), or end().
std::deque<QueuedEvent>::iterator Earliest() {
    auto& events = State().events;
    return std::min_element(events.begin(), events.end(),
                            [](const QueuedEvent& a, const QueuedEvent& b) {
                                int32_t d = static_cast<int32_t>(a.due - b.due);
                                return d != 0 ? d < 0 : a.order < b.order;
                            });
}

// Takes the earliest queued event when it is due; with `mayWait` the clock jumps to it first.
bool TakeDue(Event* event, bool mayWait) {
    HostState& s = State();
    auto it = Earliest();
    if (it == s.events.end()) return false;
    if (!DueBy(it->due, s.tick)) {
        if (!mayWait) return false;
        // Jumping to the due time, not past it, keeps later events at their own distance.
        s.tick = it->due;
    }
    *event = it->event;
    event->timeMs = s.tick;
    s.events.erase(it);
    // Follows what was delivered, not what was queued, so StarvedAnswer releases only a press the
    // program has seen.
    if (event->kind == EventKind::ButtonDown) s.buttonHeld = true;
    if (event->kind == EventKind::ButtonUp) s.buttonHeld = false;
    return true;
}

// Asks the idle hook for input until it queues some or has no more; true when something is queued.
bool AskHook() {
    HostState& s = State();
    // A hook that answers true without queuing is called again at once, so it must queue something
    // or answer false in the end.
    while (s.hook && s.events.empty()) {
        // Calling a copy keeps the running function alive if the hook calls SetIdleHook.
        IdleHook hook = s.hook;  // the hook may replace itself
        if (!hook() && s.events.empty()) break;
    }
    return !s.events.empty();
}

enum class Starving { ReleaseOnly, CloseToo };

// What a starved host answers: a release of a button left pressed, then (once) a Close for the
// main surface, then nothing.
bool StarvedAnswer(Event* event, Starving how) {
    HostState& s = State();
    *event = Event{};
    event->timeMs = s.tick;
    if (s.buttonHeld) {
        s.buttonHeld = false;
        event->kind = EventKind::ButtonUp;
        return true;
    }
    if (how == Starving::CloseToo && !s.closeSent && !s.surfaces.empty()) {
        s.closeSent = true;
        event->kind = EventKind::Close;
        event->surface = s.surfaces.begin()->first;
        return true;
    }
    // A timed wait that runs out is not the end of input, so ReleaseOnly leaves the flag alone.
    if (how == Starving::CloseToo) s.starved = true;
    return false;
}

void CopyRect(const gdi::Surface& from, gdi::Surface& to, RECT r) {
    r.left = std::max({r.left, 0});
    r.top = std::max({r.top, 0});
    r.right = std::min({r.right, from.width, to.width});
    r.bottom = std::min({r.bottom, from.height, to.height});
    if (r.left >= r.right) return;
    for (int y = r.top; y < r.bottom; ++y)
        std::copy_n(&from.at(r.left, y), r.right - r.left, &to.at(r.left, y));
}

}  // namespace

void Reset() {
    State() = HostState{};
}

void SetCalendarSeconds(uint32_t seconds) {
    State().calendarBase = seconds;
    // Remembering the present tick makes the calendar count on from now, not from tick zero.
    State().calendarTickBase = State().tick;
}

void AdvanceMs(uint32_t ms) {
    State().tick += ms;
}
void SetTickMs(uint32_t tick) {
    State().tick = tick;
}

void SetUsableScreen(int width, int height) {
    State().screen = ScreenSize{width, height};
}

void QueueEvent(const Event& event, uint32_t delayMs) {
    HostState& s = State();
    // The due time is an absolute tick, so moving the clock later brings the event nearer without
    // touching the queue.
    s.events.push_back(QueuedEvent{event, s.tick + delayMs, s.nextOrder++});
    s.starved = false;
    // Fresh input starts a new round: if it runs out too, Close is sent again.
    s.closeSent = false;
}

size_t PendingEvents() {
    return State().events.size();
}
bool Starved() {
    return State().starved;
}

void SetIdleHook(IdleHook hook) {
    State().hook = std::move(hook);
}
void SetWaitHook(WaitHook hook) {
    State().waitHook = std::move(hook);
}
void SetPresentHook(PresentHook hook) {
    State().presentHook = std::move(hook);
}

std::vector<SurfaceInfo> Surfaces() {
    std::vector<SurfaceInfo> out;
    for (const auto& [id, record] : State().surfaces)
        out.push_back(record.info);
    return out;
}

bool FindSurface(SurfaceId id, SurfaceInfo* info) {
    auto it = State().surfaces.find(id);
    if (it == State().surfaces.end()) return false;
    *info = it->second.info;
    return true;
}

// The pointer stays valid while the surface lives, since map entries do not move and MoveSurface
// replaces the pixels in place. References to single pixels do not outlast a resize.
const gdi::Surface* OnScreen(SurfaceId id) {
    auto it = State().surfaces.find(id);
    return it == State().surfaces.end() ? nullptr : &it->second.screen;
}

CursorShape Cursor() {
    return State().cursor;
}

}  // namespace host::headless

namespace host {

using headless::State;

SurfaceId CreateSurface(int x, int y, int width, int height, const char* title, SurfaceId owner,
                        SurfaceKind kind) {
    auto& s = State();
    SurfaceId id = s.nextId++;
    headless::SurfaceRecord& record = s.surfaces[id];
    record.info =
        headless::SurfaceInfo{id, x, y, width, height, title ? title : "", false, owner, 0};
    record.info.kind = kind;
    record.screen = gdi::Surface(width, height);
    return id;
}

void MoveSurface(SurfaceId id, int x, int y, int width, int height) {
    auto it = State().surfaces.find(id);
    if (it == State().surfaces.end()) return;
    headless::SurfaceRecord& record = it->second;
    record.info.x = x;
    record.info.y = y;
    if (width != record.info.width || height != record.info.height) {
        // The screen keeps what it showed where the new size still covers it.
        gdi::Surface resized(width, height);
        // Pixels the old size did not cover stay zero until they are presented.
        headless::CopyRect(record.screen, resized, RECT{0, 0, width, height});
        record.screen = std::move(resized);
        record.info.width = width;
        record.info.height = height;
    }
}

void ShowSurface(SurfaceId id, bool visible) {
    auto it = State().surfaces.find(id);
    if (it != State().surfaces.end()) it->second.info.visible = visible;
}

void SetSurfaceTitle(SurfaceId id, const char* title) {
    auto it = State().surfaces.find(id);
    if (it != State().surfaces.end()) it->second.info.title = title ? title : "";
}

void SetSurfaceIcon(SurfaceId id, const gdi::Surface& picture) {
    auto it = State().surfaces.find(id);
    if (it == State().surfaces.end()) return;
    it->second.info.iconWidth = picture.width;
    it->second.info.iconHeight = picture.height;
}

void DestroySurface(SurfaceId id) {
    State().surfaces.erase(id);
}

void Present(SurfaceId id, const gdi::Surface& frame, const RECT& dirty) {
    auto it = State().surfaces.find(id);
    if (it == State().surfaces.end()) return;
    headless::CopyRect(frame, it->second.screen, dirty);
    ++it->second.info.presents;
    if (headless::PresentHook hook = State().presentHook) hook(id);
}

bool NextEvent(Event* event, bool wait) {
    // A poll ends here or on the next line, without moving the clock or calling the hook.
    if (headless::TakeDue(event, false)) return true;
    if (!wait) return false;
    for (;;) {
        if (headless::TakeDue(event, true)) return true;
        // When the hook has queued something, the next pass takes it, waiting out its delay if it
        // has one.
        if (!headless::AskHook()) break;
    }
    return headless::StarvedAnswer(event, headless::Starving::CloseToo);
}

bool NextEventUntil(Event* event, uint32_t deadline) {
    auto& s = State();
    for (;;) {
        if (headless::TakeDue(event, false)) return true;
        // Tested after TakeDue, so an event due exactly at the deadline is still delivered.
        if (headless::DueBy(deadline, s.tick)) return false;
        auto it = headless::Earliest();
        if (it != s.events.end()) {
            // From tick 100 with deadline 150, an event due at 120 is delivered at 120; one due at
            // 180 stays queued and the clock stops at 150.
            if (headless::DueBy(it->due, deadline)) return headless::TakeDue(event, true);
            s.tick = deadline;
            return false;
        }
        // The hook may have moved the clock or queued something beyond the deadline, so every test
        // is made again.
        if (headless::AskHook()) continue;
        if (headless::StarvedAnswer(event, headless::Starving::ReleaseOnly)) return true;
        s.tick = deadline;
        return false;
    }
}

ScreenSize UsableScreen() {
    return State().screen;
}
void SetCursorShape(CursorShape shape) {
    State().cursor = shape;
}

uint32_t TickMs() {
    return State().tick;
}

uint32_t CalendarSeconds() {
    const auto& s = State();
    // Set to 1000 at tick 500, the calendar reads 1001 at tick 2499, as 1999 ms hold one whole
    // second.
    return s.calendarBase + (s.tick - s.calendarTickBase) / 1000;
}

void WaitUntilTick(uint32_t tick) {
    if (headless::WaitHook hook = State().waitHook) hook(State().tick, tick);
    // Reads the tick afresh because the hook may have moved it; a target already reached never
    // turns the clock back.
    if (!headless::DueBy(tick, State().tick)) State().tick = tick;
}

std::string ClipboardText() {
    return State().clipboard;
}
void SetClipboardText(const std::string& text) {
    State().clipboard = text;
}

}  // namespace host
