// events.h: SDL events turned into the host's events, for the code that reads or waits for them.
#pragma once

#include <SDL.h>

#include "platform/host/host.h"

namespace host::sdl {

// Turns one SDL event into the host events it means, queued for NextEvent; window-system requests
// (showing a window's pixels again) are carried out at once.
void TranslateEvent(const SDL_Event& event);

// Drops the queued events of a surface that is going away.
void ForgetEventsOf(SurfaceId id);

// Drops every queued event and every key remembered as held (the host is stopping).
void ForgetAllEvents();

}  // namespace host::sdl
