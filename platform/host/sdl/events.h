// events.h: SDL events turned into the host's events, for the code that reads or waits for them.
#pragma once

#include <SDL.h>

#include "platform/host/host.h"

namespace host::sdl {

// Turns one SDL event into the host events it means, queued for NextEvent; window-system requests
// (showing a window's pixels again) are carried out at once.
void TranslateEvent(const SDL_Event& event);

// What the host does each time it is about to read or wait for events, when the program has done
// what the last ones asked: sends what the windows drew and forgets what it read of the display.
void BeforeTakingEvents();

// What ends ServeEventsUntil before its deadline.
enum class ServeUntil { Deadline, FirstEvent };

// Waits, using no processor, serving the window system and queueing input, until TickMs() reaches
// `deadline` (signed 32-bit difference) or, with FirstEvent, until an event is queued. Answers
// whether events are queued.
bool ServeEventsUntil(uint32_t deadline, ServeUntil until);

// Drops the queued events of a surface that is going away.
void ForgetEventsOf(SurfaceId id);

// Drops every queued event and every key remembered as held (the host is stopping).
void ForgetAllEvents();

}  // namespace host::sdl
