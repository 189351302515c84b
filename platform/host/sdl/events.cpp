// events.cpp: reading SDL's events as the host's pointer, key, text and window events.
#include "platform/host/sdl/events.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>
#include <set>

#include "platform/common/codepage.h"
#include "platform/host/sdl/display.h"
#include "platform/host/sdl/keys.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/windows.h"
#include "platform/host/sdl/x11_wait.h"

namespace host::sdl {

namespace {

std::deque<Event> pending;

// What the host remembers to tell a key from the text it types: each key press that types a
// character comes as a key down and then as text.
struct KeyOrText {
    // Keys whose press reached the program as typed text rather than as a key down: their release
    // is not reported either.
    std::set<SDL_Scancode> givenAsText;
    // The text character queued behind the last key down the program was told of, 0 for none: the
    // stand-in types it from the key itself, so the text is dropped.
    char32_t typedByKey = 0;
};
KeyOrText keyOrText;

// Stands for text of more than one character behind a key down: no key types that by itself.
constexpr char32_t SEVERAL_CHARACTERS = 0xFFFF;

// The first character of the text that a key press types, when SDL has queued that text right
// behind the key down (it does so for every key that types something); 0 when none follows.
char32_t TextFollowing() {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return 0;
    if (next.type != SDL_TEXTINPUT) return 0;
    std::u32string text = platform::CodePointsFromUtf8(next.text.text);
    return text.size() == 1 ? text[0] : SEVERAL_CHARACTERS;
}

void Queue(const Event& event) {
    pending.push_back(event);
}

// What the host remembers of the keyboard focus moving between windows.
//
// SDL lets go of every held key when the keyboard focus leaves a window and presses again those
// still held when it reaches the next. Between two windows of the program (a pop-up menu opened
// from the keyboard takes the focus while Alt is still down) that is no key let go and pressed
// again: told so, the program would take Alt+G for a tap of Alt, which closes the menu at once.
// The presses SDL will repeat for such a move are dropped when they come.
//
// When a window gains the keyboard, SDL presses there every key that is held at that moment, at
// once and in the same millisecond. Such a key was pressed in another window (a dialog closed with
// Alt held): the program is told neither of that press nor of the key's release, so that Alt held
// across the move is not taken for Alt pressed alone in the window that now has the keyboard.
struct FocusMoves {
    std::set<SDL_Scancode> pressesRepeated;  // by a move between two windows of the program
    Uint32 gainedBy = 0;  // the window that has just gained the keyboard, 0 once other input came
    Uint32 gainedAt = 0;  // when, in SDL's milliseconds
    std::set<SDL_Scancode> heldFromBefore;  // pressed by SDL at the gain, until released
};
FocusMoves focusMoves;

// How far ahead in SDL's queue a focus move is looked for: its releases, the loss, the gain and
// the repeated presses come together, one event each.
constexpr int FOCUS_MOVE_LOOKAHEAD = 32;

// Whether `key`, a release, is SDL letting go of a key that is still held because the focus moves
// on to another window of the program, which will be told that the key is pressed.
bool ReleasedForFocusMove(const SDL_KeyboardEvent& key) {
    SDL_Event ahead[FOCUS_MOVE_LOOKAHEAD];
    int count =
        SDL_PeepEvents(ahead, FOCUS_MOVE_LOOKAHEAD, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL's order: the releases, the loss of the window let go, window events, the gain of the
    // next window, window events and the presses repeated there.
    Uint32 lostBy = 0, gainedBy = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Event& e = ahead[i];
        if (e.type == SDL_KEYUP && lostBy == 0) continue;
        if (e.type == SDL_KEYDOWN && gainedBy != 0 && e.key.windowID == gainedBy) {
            if (e.key.keysym.scancode == key.keysym.scancode) return true;
            continue;
        }
        if (e.type != SDL_WINDOWEVENT) return false;
        if (lostBy == 0) {
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST || e.window.windowID != key.windowID)
                return false;
            lostBy = e.window.windowID;
        } else if (gainedBy == 0 && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            if (FindSurfaceOfWindow(e.window.windowID) == nullptr) return false;
            gainedBy = e.window.windowID;
        }
    }
    return false;
}

// A press this long after the gain, or later, is the person's.
constexpr Uint32 FOCUS_PRESS_MS = 1;

bool PressedForFocusGain(const SDL_KeyboardEvent& key) {
    return key.repeat == 0 && key.windowID == focusMoves.gainedBy &&
           key.timestamp - focusMoves.gainedAt <= FOCUS_PRESS_MS;
}

void PointerEvent(EventKind kind, Uint32 windowId, int x, int y, bool leftHeld, Uint32 timestamp) {
    PointerSpot spot = SpotOf(windowId, x, y);
    // Outside every window of the program only a release is told, so that a drag can end.
    if (spot.surface == 0 && kind != EventKind::ButtonUp) return;
    Event event;
    event.kind = kind;
    event.surface = spot.surface;
    event.x = spot.x;
    event.y = spot.y;
    event.buttons = leftHeld ? MK_LBUTTON : 0;
    event.modifiers = ModifiersOf(static_cast<Uint16>(SDL_GetModState()));
    event.timeMs = timestamp;
    Queue(event);
}

// Whether `next` is a move over the same window as `move`, with the same buttons held: the same
// move gone on, which may stand for it.
bool SameMove(const SDL_MouseMotionEvent& move, const SDL_Event& next) {
    return next.type == SDL_MOUSEMOTION && next.motion.windowID == move.windowID &&
           next.motion.state == move.state;
}

// Whether SDL's queue holds, right behind `move`, another move over the same window with the same
// buttons held. Only the later is told, as a message queue keeps only the pointer's latest
// position: a drag then paints where the pointer is, not every place it has been.
bool LaterMoveQueued(const SDL_MouseMotionEvent& move) {
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           SameMove(move, next);
}

// A drag is drawn as often as the screen shows a new picture, not as often as the pointer reports
// (a mouse may report several times a frame): a move that comes sooner than a frame after the
// last one told is held until that frame is due. A later move over the same window with the same
// buttons replaces it; any other input is told at once, after it.
//
// While a card is dragged (a move with the left button held was the last input told), the host
// does not even look at input again until the next frame is due: each move would wake it, only to
// be held. Whatever came meanwhile (a release, a key) is then told in order, at most a frame late.
struct MovePacing {
    std::optional<SDL_Event> held;  // a move not yet told, waiting for its frame
    bool told = false;              // whether a move was ever told
    Uint32 toldAt = 0;              // when the last was, in SDL's milliseconds
    bool dragging = false;          // whether the last input told was a move with the left button
};
MovePacing movePacing;

// How long the screen shows each picture, in milliseconds.
Uint32 FrameMs() {
    static Uint32 frame = 0;
    if (frame == 0) {
        SDL_DisplayMode mode;
        int perSecond = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 30
                            ? mode.refresh_rate
                            : 60;
        frame = static_cast<Uint32>(std::max(1, 1000 / perSecond));
    }
    return frame;
}

// Tells a move of the pointer.
void TellMove(const SDL_MouseMotionEvent& move) {
    PointerEvent(EventKind::MouseMove, move.windowID, move.x, move.y,
                 (move.state & SDL_BUTTON_LMASK) != 0, move.timestamp);
    movePacing.told = true;
    movePacing.toldAt = SDL_GetTicks();
    movePacing.dragging = (move.state & SDL_BUTTON_LMASK) != 0;
}

void TellHeldMove() {
    if (!movePacing.held) return;
    focusMoves.gainedBy = 0;
    TellMove(movePacing.held->motion);
    movePacing.held.reset();
}

// The surface that the keys and text typed in an SDL window go to.
SurfaceId SurfaceOf(Uint32 windowId) {
    HostWindow* w = FindSurfaceOfWindow(windowId);
    return w ? w->KeyboardSurface() : 0;
}

void KeyPressed(const SDL_KeyboardEvent& key) {
    keyOrText.typedByKey = 0;
    if (focusMoves.pressesRepeated.erase(key.keysym.scancode) != 0) return;
    if (PressedForFocusGain(key)) {
        focusMoves.heldFromBefore.insert(key.keysym.scancode);
        return;
    }
    focusMoves.gainedBy = 0;
    int vk = VirtualKeyOf(key.keysym);
    if (vk == 0) return;
    unsigned modifiers = ModifiersOf(key.keysym.mod);
    char32_t typed = TextFollowing();
    if (typed != 0) {
        if (!KeyDownTypes(vk, modifiers, typed)) {
            // The layout types something the stand-in would not make of this key: the program gets
            // the text alone, so that the character is typed once and as the keyboard shows it.
            keyOrText.givenAsText.insert(key.keysym.scancode);
            return;
        }
        keyOrText.typedByKey = typed;
    }
    keyOrText.givenAsText.erase(key.keysym.scancode);
    Event event;
    event.kind = EventKind::KeyDown;
    event.surface = SurfaceOf(key.windowID);
    event.vk = vk;
    event.modifiers = modifiers;
    event.repeat = key.repeat != 0;
    event.timeMs = key.timestamp;
    Queue(event);
}

void KeyReleased(const SDL_KeyboardEvent& key) {
    if (keyOrText.givenAsText.erase(key.keysym.scancode) != 0) return;
    if (focusMoves.heldFromBefore.erase(key.keysym.scancode) != 0) return;
    if (ReleasedForFocusMove(key)) {
        focusMoves.pressesRepeated.insert(key.keysym.scancode);
        return;
    }
    int vk = VirtualKeyOf(key.keysym);
    if (vk == 0) return;
    Event event;
    event.kind = EventKind::KeyUp;
    event.surface = SurfaceOf(key.windowID);
    event.vk = vk;
    event.modifiers = ModifiersOf(key.keysym.mod);
    event.timeMs = key.timestamp;
    Queue(event);
}

void TextTyped(const SDL_TextInputEvent& text) {
    std::u32string characters = platform::CodePointsFromUtf8(text.text);
    size_t first = 0;
    if (keyOrText.typedByKey != 0 && !characters.empty() && characters[0] == keyOrText.typedByKey)
        first = 1;
    keyOrText.typedByKey = 0;
    for (size_t i = first; i < characters.size(); ++i) {
        uint8_t ch = platform::Windows1252FromCodePoint(characters[i]);
        // A character the code page lacks cannot reach the program; it is left out.
        if (ch == 0) continue;
        Event event;
        event.kind = EventKind::Text;
        event.surface = SurfaceOf(text.windowID);
        event.ch = static_cast<char>(ch);
        event.timeMs = text.timestamp;
        Queue(event);
    }
}

void WindowChanged(const SDL_WindowEvent& change) {
    HostWindow* w = FindSurfaceOfWindow(change.windowID);
    if (w == nullptr) return;
    Event event;
    event.surface = w->Id();
    event.timeMs = change.timestamp;
    switch (change.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: w->RedrawWholeWindow(); return;
    case SDL_WINDOWEVENT_RESIZED: {
        int scale = Scale();
        int width = std::max(change.data1 / scale, 1), height = std::max(change.data2 / scale, 1);
        if (width == w->Width() && height == w->Height()) return;
        event.kind = EventKind::Resized;
        event.width = width;
        event.height = height;
        event.maximized = (SDL_GetWindowFlags(w->SdlWindow()) & SDL_WINDOW_MAXIMIZED) != 0;
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        if (w->Minimized()) return;
        w->SetMinimized(true);
        event.kind = EventKind::Minimized;
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // SDL also says "restored" after a maximised window goes back to its size.
        if (!w->Minimized()) return;
        w->SetMinimized(false);
        event.kind = EventKind::Restored;
        break;
    case SDL_WINDOWEVENT_CLOSE: event.kind = EventKind::Close; break;
    case SDL_WINDOWEVENT_MOVED: {
        // The window manager placed or the user moved the window: where the program asked for it
        // is told apart by the position it remembers.
        SDL_Point at = ProgramPoint(change.data1, change.data2);
        if (!MovedElsewhere(w->Id(), at)) return;
        event.kind = EventKind::Moved;
        event.x = at.x;
        event.y = at.y;
        break;
    }
    default: return;
    }
    Queue(event);
}

// The next SDL event, waiting for it (using no processor) up to `timeoutMs` (negative: without
// end); false when none came in time or the wait failed (SDL_GetError says why).
bool WaitForSdlEvent(SDL_Event* e, int timeoutMs) {
    Uint32 start = SDL_GetTicks();
    for (;;) {
        if (SDL_PollEvent(e) == 1) return true;
        int remaining = -1;
        if (timeoutMs >= 0) {
            remaining = timeoutMs - static_cast<int>(SDL_GetTicks() - start);
            if (remaining <= 0) return false;
        }
        if (WaitForX11Input(AnyWindow(), remaining) == X11Wait::Unavailable)
            return remaining < 0 ? SDL_WaitEvent(e) == 1 : SDL_WaitEventTimeout(e, remaining) == 1;
    }
}

// The next SDL event, with the pointer's moves held to the screen's frames (a move that is due
// comes as the event), waiting for it up to `timeoutMs` (0: not at all; negative: without end);
// false when none came in time, or the wait failed.
bool NextSdlEvent(SDL_Event* e, int timeoutMs) {
    Uint32 start = SDL_GetTicks();
    for (;;) {
        int timeout = timeoutMs;
        if (timeoutMs > 0)
            timeout = std::max(0, timeoutMs - static_cast<int>(SDL_GetTicks() - start));
        auto due = static_cast<int32_t>(movePacing.toldAt + FrameMs() - SDL_GetTicks());
        if (movePacing.dragging && due > 0 && timeout != 0) {
            SDL_Delay(
                static_cast<Uint32>(timeout < 0 ? due : std::min(timeout, static_cast<int>(due))));
            continue;
        }
        if (movePacing.held) {
            if (due <= 0) {
                *e = *movePacing.held;
                movePacing.held.reset();
                return true;
            }
            if (timeout != 0)
                timeout = timeout < 0 ? due : std::min(timeout, static_cast<int>(due));
        }
        SDL_Event next;
        bool got = timeout == 0 ? SDL_PollEvent(&next) == 1 : WaitForSdlEvent(&next, timeout);
        if (!got) {
            // The held move may be due now, before the time asked for is over.
            bool timeLeft = timeoutMs < 0 || static_cast<int>(SDL_GetTicks() - start) < timeoutMs;
            if (movePacing.held && timeout != 0 && timeLeft) continue;
            return false;
        }
        bool early = movePacing.told && SDL_GetTicks() - movePacing.toldAt < FrameMs();
        if (next.type == SDL_MOUSEMOTION &&
            (movePacing.held ? SameMove(movePacing.held->motion, next) : early)) {
            movePacing.held = next;
            continue;
        }
        TellHeldMove();
        if (next.type != SDL_MOUSEMOTION) movePacing.dragging = false;
        *e = next;
        return true;
    }
}

}  // namespace

void TranslateEvent(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        focusMoves.gainedBy = e.window.windowID;
        focusMoves.gainedAt = e.window.timestamp;
    } else if (e.type != SDL_WINDOWEVENT && e.type != SDL_KEYDOWN) {
        focusMoves.gainedBy = 0;
    }
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (!LaterMoveQueued(e.motion)) TellMove(e.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button is the program's; double clicks are the stand-in's to find.
        if (e.button.button != SDL_BUTTON_LEFT) break;
        PointerEvent(e.type == SDL_MOUSEBUTTONDOWN ? EventKind::ButtonDown : EventKind::ButtonUp,
                     e.button.windowID, e.button.x, e.button.y, e.type == SDL_MOUSEBUTTONDOWN,
                     e.button.timestamp);
        break;
    case SDL_KEYDOWN: KeyPressed(e.key); break;
    case SDL_KEYUP: KeyReleased(e.key); break;
    case SDL_TEXTINPUT: TextTyped(e.text); break;
    case SDL_WINDOWEVENT: WindowChanged(e.window); break;
    default: break;
    }
}

bool ServeEventsUntil(uint32_t deadline, ServeUntil until) {
    BeforeTakingEvents();
    while (until == ServeUntil::Deadline || pending.empty()) {
        int32_t remaining = static_cast<int32_t>(deadline - SDL_GetTicks());
        if (remaining <= 0) break;
        SDL_Event e;
        if (NextSdlEvent(&e, remaining)) TranslateEvent(e);
    }
    return !pending.empty();
}

void BeforeTakingEvents() {
    SendDrawnPixels();
    ForgetUsableArea();
}

void ForgetEventsOf(SurfaceId id) {
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [id](const Event& e) { return e.surface == id; }),
                  pending.end());
}

void ForgetAllEvents() {
    pending.clear();
    keyOrText = KeyOrText{};
    focusMoves = FocusMoves{};
    movePacing = MovePacing{};
}

}  // namespace host::sdl

namespace host {

bool NextEvent(Event* event, bool wait) {
    sdl::BeforeTakingEvents();
    while (sdl::pending.empty()) {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
        SDL_Event e;
        if (!sdl::NextSdlEvent(&e, wait ? -1 : 0)) {
            if (wait)
                std::fprintf(stderr, "morvaine: waiting for input failed: %s\n", SDL_GetError());
            return false;
        }
        sdl::TranslateEvent(e);
    }
    *event = sdl::pending.front();
    sdl::pending.pop_front();
    return true;
}

bool NextEventUntil(Event* event, uint32_t deadline) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (!sdl::ServeEventsUntil(deadline, sdl::ServeUntil::FirstEvent)) return false;
    *event = sdl::pending.front();
    sdl::pending.pop_front();
    return true;
}

}  // namespace host
