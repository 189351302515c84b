// events.cpp: the page's pointer and keyboard input as the host's events, and waiting for it
// without using the processor: the program's blocking loop sleeps through Asyncify until the page
// queues input or the deadline comes.
#include <emscripten.h>

#include <cstdlib>

#include "platform/host/web/web_host.h"

namespace host::web {

namespace {

// One input event as the page queues it, in words: kind, x, y, buttons, vk, modifiers, character,
// time, whether a key down is a repeat, and the text of an EditText (a malloc'd string, 0 for
// none). Kinds are host::EventKind's values; x and y are the canvas's pixels, or an EditText's
// selection.
enum Field { KIND, X, Y, BUTTONS, VK, MODIFIERS, CHARACTER, TIME, REPEAT, TEXT, FIELDS };

static_assert(static_cast<int>(EventKind::MouseMove) == 1 &&
                  static_cast<int>(EventKind::Text) == 6 &&
                  static_cast<int>(EventKind::EditText) == 12,
              "the page's event kinds follow host::EventKind");

EM_JS(int, TakePageEvent, (int32_t * fields), { return MorvaineWeb.takeEvent(fields); });

// Waits until the page has input or `timeoutMs` pass (-1: no limit); answers whether input came.
EM_ASYNC_JS(int, WaitForPageInput, (int timeoutMs),
            { return await MorvaineWeb.waitForInput(timeoutMs); });

bool Pointer(EventKind kind) {
    return kind == EventKind::MouseMove || kind == EventKind::ButtonDown ||
           kind == EventKind::ButtonUp;
}

// The next queued event the program is told of; false when the page's queue is empty. Pointer
// events outside every window are dropped, but for a release, so that a drag can end.
bool TakeEvent(Event* event) {
    int32_t f[FIELDS];
    while (TakePageEvent(f)) {
        Event e;
        e.kind = static_cast<EventKind>(f[KIND]);
        e.buttons = static_cast<unsigned>(f[BUTTONS]);
        e.vk = f[VK];
        e.modifiers = static_cast<unsigned>(f[MODIFIERS]);
        e.ch = static_cast<char>(f[CHARACTER]);
        e.timeMs = static_cast<uint32_t>(f[TIME]);
        e.repeat = f[REPEAT] != 0;
        if (char* text = reinterpret_cast<char*>(static_cast<intptr_t>(f[TEXT]))) {
            e.text = text;
            free(text);
        }
        if (e.kind == EventKind::EditText) {
            e.x = f[X];
            e.y = f[Y];
        } else if (Pointer(e.kind)) {
            Spot spot = SpotAt(f[X], f[Y] + HIDDEN_ROWS);
            if (e.kind == EventKind::ButtonDown && (spot.surface != 0 || spot.frameOf != 0))
                Raise(spot.surface != 0 ? spot.surface : spot.frameOf);
            if (e.kind == EventKind::ButtonDown && spot.onCloseBox) {
                // The close box closes its window at once, as a window manager's does on a click.
                e.kind = EventKind::Close;
                e.surface = spot.frameOf;
                *event = e;
                return true;
            }
            if (spot.surface == 0 && e.kind != EventKind::ButtonUp) continue;
            e.surface = spot.surface;
            e.x = spot.x;
            e.y = spot.y;
        } else {
            e.surface = 0;  // keys and text go to the window with the focus, whatever the host says
        }
        *event = e;
        return true;
    }
    return false;
}

// Waits for an event until `deadline` (or without limit), keeping the screen's size followed and
// the files stored; false when the deadline came first.
bool WaitForEvent(Event* event, bool limited, uint32_t deadline) {
    for (;;) {
        if (FollowScreenSize(event)) return true;
        if (TakeEvent(event)) return true;
        StoreChangedFiles();
        int timeout = -1;
        if (limited) {
            int32_t remaining = static_cast<int32_t>(deadline - TickMs());
            if (remaining <= 0) return false;
            timeout = remaining;
        }
        WaitForPageInput(timeout);
    }
}

}  // namespace

}  // namespace host::web

namespace host {

bool NextEvent(Event* event, bool wait) {
    if (!wait) return web::FollowScreenSize(event) || web::TakeEvent(event);
    return web::WaitForEvent(event, false, 0);
}

bool NextEventUntil(Event* event, uint32_t deadline) {
    return web::WaitForEvent(event, true, deadline);
}

}  // namespace host
