// dialog_mouse.cpp: the loop that follows the mouse for a pressed control.
#include "platform/user/dialog_mouse.h"

#include "platform/user/queue.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

// The innermost TrackMouse under way: its control, and the flag that cancels it.
struct Tracking {
    HWND control = 0;
    bool cancelled = false;
    Tracking* outer = nullptr;
};
Tracking* innermost = nullptr;

POINT ToClient(HWND control, POINT screen) {
    const Window* w = WindowFromHandle(control);
    POINT origin = w ? ClientOriginOnScreen(*w) : POINT{0, 0};
    return {screen.x - origin.x, screen.y - origin.y};
}

}  // namespace

Release TrackMouse(HWND control, const MouseFollower& follow, POINT* releasePoint) {
    Tracking me{control, false, innermost};
    innermost = &me;
    const bool& cancelled = me.cancelled;
    Release how = Release::Cancelled;
    for (bool tracking = true; tracking && !cancelled && IsWindow(control);) {
        // Keys are not for the pressed control meanwhile; posted messages and paints still run.
        TrackEvent event = NextTrackEvent(nullptr, nullptr, nullptr);
        switch (event.kind) {
        case TrackEvent::Kind::Move:
            if (!cancelled && IsWindow(control)) follow(ToClient(control, event.screen));
            break;
        case TrackEvent::Kind::Up:
            how = Release::Released;
            if (releasePoint) *releasePoint = ToClient(control, event.screen);
            tracking = false;
            break;
        case TrackEvent::Kind::Down:
        case TrackEvent::Kind::Cancel: tracking = false; break;
        default: break;
        }
    }
    innermost = me.outer;
    if (cancelled || !IsWindow(control)) return Release::Cancelled;
    return how;
}

void CancelMouseTracking(HWND control) {
    for (Tracking* t = innermost; t; t = t->outer)
        if (t->control == control) t->cancelled = true;
}

}  // namespace user
