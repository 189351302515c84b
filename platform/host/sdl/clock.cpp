// clock.cpp: the SDL host's millisecond and calendar clocks, and waiting for a tick.
#include <SDL.h>

#include <ctime>

#include "platform/host/host.h"
#include "platform/host/sdl/events.h"

namespace host {

uint32_t TickMs() { return SDL_GetTicks(); }

uint32_t CalendarSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }

void WaitUntilTick(uint32_t tick) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        int32_t remaining = static_cast<int32_t>(tick - TickMs());
        if (remaining > 0) SDL_Delay(static_cast<Uint32>(remaining));
        return;
    }
    // The windows stay painted while the program waits (a splash must show for all of its time):
    // window-system requests are served now, input is kept for NextEvent.
    sdl::ServeEventsUntil(tick, sdl::ServeUntil::Deadline);
}

}  // namespace host
