// queue.h: the message queue and input, for the window manager's own files.
#pragma once

#include <cstdint>

#include "platform/host/host.h"
#include "platform/user/window_internal.h"

namespace user {

// Forgets the posted messages for a window being destroyed.
void DropPostedMessages(HWND hwnd);
// Forgets what the input keeps about a window being destroyed (a first click, a pending message).
void ForgetWindowInput(HWND hwnd);
// Ends a menu or scroll-bar loop that runs for `hwnd` or one of its descendants.
void CancelTrackingFor(HWND hwnd);

// Whether input is waiting (asks the host without waiting).
bool InputPending();
// Takes the next input message for `hwnd` (0: any) in [first, last] (0, 0: any); false when none.
// A host event that is no message (close, resize, minimise) is carried out on the way; then it
// answers false with `*carriedOut` set, so the caller looks at the posted messages again first.
bool TakeInput(MSG* msg, HWND hwnd, UINT first, UINT last, bool remove, bool* carriedOut);
// Waits for the host's next event and keeps it; false when the host will give no more input.
bool WaitForInput();
// The pointer's last position on the screen.
POINT PointerPosition();

// Takes the oldest posted message (any window); false when none. Whether the quit flag is set.
bool TakePostedMessage(MSG* msg);
bool QuitPending();

// The WM_PAINT a window is owed, the highest window first and parents before children.
bool TakePaint(MSG* msg, HWND hwnd);

// What a loop that holds the mouse (a menu, a scroll bar) gets from the input.
struct TrackEvent {
    enum class Kind { Move, Down, Up, KeyDown, KeyUp, Char, Timeout, Cancel };
    Kind kind = Kind::Cancel;
    POINT screen{};  // pointer position for mouse events
    int vk = 0;
    unsigned modifiers = 0;  // host::Modifier bits at the time of the event
    char ch = 0;
};
// The next input for a tracking loop. Meanwhile posted messages and paints for any window are
// dispatched and framebuffers presented; `onIdle` (may be null) runs before each wait. Waits until
// TickMs() reaches `*deadline` when given (then Timeout), else until input comes. A host event that
// is no input (close, resize) or the end of input answers Cancel, and the event is kept for the
// normal queue.
TrackEvent NextTrackEvent(const uint32_t* deadline, void (*onIdle)(void*), void* idleContext);
// Whether the left button is held now.
bool ButtonHeld();

}  // namespace user
