// headless.h: the controls of the headless host, for tests and the scripted runner.
//
// Clocks are virtual: TickMs() moves only through AdvanceMs, SetTickMs, WaitUntilTick (which jumps
// the clock to its target) and a wait in NextEvent for an event queued with a delay. The calendar
// clock runs on with the millisecond clock: CalendarSeconds() is the value set plus the whole
// seconds the millisecond clock has moved since.
//
// An event of kind None delivers nothing but holds time: queued with a delay, it keeps the idle
// hook from running until it is due, so a script's pause lets a held button repeat on schedule.
//
// NextEvent(wait = true) with nothing due:
//   1. an event queued for later is delivered, the clock jumping to its time;
//   2. otherwise the idle hook, when set, is called (it may queue events, move the clock, or
//      inspect the screen) and the queue is looked at again; the hook is called again on each
//      wait for as long as it answers true;
//   3. otherwise (no hook, or the hook answered false and queued nothing) the host is starved.
//      It answers, once each: a ButtonUp outside every window if the button was left pressed (so
//      no loop that tracks the mouse waits for ever), then a Close event for the main surface (the
//      oldest live one), as if the user closed the program; after that it answers false, which the
//      stand-in takes as the end of input. Queuing an event ends starvation.
// NextEventUntil(deadline) delivers what is due by the deadline the same way (the clock jumping to
// a queued event's time, the idle hook asked when nothing is queued); when nothing comes, the clock
// jumps to the deadline and it answers false. A starved host gives its ButtonUp there too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace host::headless {

// Forgets every surface, queued event, hook and setting: the host as at program start.
void Reset();

// Sets the calendar clock to `seconds` since 1970-01-01 00:00 UTC, from now on.
void SetCalendarSeconds(uint32_t seconds);
// Moves the virtual millisecond clock on by `ms`.
void AdvanceMs(uint32_t ms);
// Sets the virtual millisecond clock (the calendar clock moves with it).
void SetTickMs(uint32_t tick);

// Sets the usable screen size answered by UsableScreen().
void SetUsableScreen(int width, int height);

// Queues `event` to be delivered once TickMs() has moved on by `delayMs` from now. Its timeMs is
// stamped with the clock at delivery.
void QueueEvent(const Event& event, uint32_t delayMs = 0);
// The number of queued events not yet delivered.
size_t PendingEvents();
// True when NextEvent has answered false for want of input since the last queued event.
bool Starved();

// Called when the program would block waiting for input; answers false when it has no more to give.
using IdleHook = std::function<bool()>;
void SetIdleHook(IdleHook hook);

// Called by WaitUntilTick, before the clock jumps, with the clock and the tick waited for: a test
// can look at the screen during a wait that takes no message (the start-up's splash).
using WaitHook = std::function<void(uint32_t now, uint32_t until)>;
void SetWaitHook(WaitHook hook);

// Called after each present, with the surface presented: a test can see when a picture reached
// the screen, between the program's own steps.
using PresentHook = std::function<void(SurfaceId id)>;
void SetPresentHook(PresentHook hook);

// What the host knows of one surface.
struct SurfaceInfo {
    SurfaceId id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // screen position and size of the framebuffer
    std::string title;
    bool visible = false;
    SurfaceId owner = 0;
    int presents = 0;  // how many times Present was called for it
    SurfaceKind kind = SurfaceKind::Window;
    int iconWidth = 0, iconHeight = 0;  // the size of the picture given with SetSurfaceIcon
};

// The live surfaces, oldest first.
std::vector<SurfaceInfo> Surfaces();
// One surface; false when `id` is not live.
bool FindSurface(SurfaceId id, SurfaceInfo* info);
// What was presented of a surface (its on-screen pixels); nullptr when `id` is not live.
const gdi::Surface* OnScreen(SurfaceId id);
// Writes `region` (surface coordinates, clipped to the surface; nullptr for all of it) of the
// on-screen copy of `id` to a PNG file. On failure answers false with a reason in `error`.
bool WritePng(SurfaceId id, const RECT* region, const std::string& path, std::string* error);
// Writes any block of pixels to a PNG file; answers false with a reason in `error` on failure.
bool WriteSurfacePng(const gdi::Surface& pixels, const RECT* region, const std::string& path,
                     std::string* error);

// The cursor shape last set.
CursorShape Cursor();

}  // namespace host::headless
