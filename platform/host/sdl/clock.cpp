// clock.cpp: the SDL host's millisecond and calendar clocks, and waiting for a tick.
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/host/host.h"
#include "platform/host/sdl/events.h"
#include "platform/host/sdl/sdl_host.h"

namespace host {

namespace {

// A calendar clock set by the user (MORVAINE_CLOCK): the seconds it was set to, and the tick then.
struct SetCalendar {
    bool set = false;
    uint32_t seconds = 0;
    uint32_t tick = 0;
};
SetCalendar calendar;

}  // namespace

uint32_t TickMs() {
    return SDL_GetTicks();
}

uint32_t CalendarSeconds() {
    if (calendar.set) return calendar.seconds + (TickMs() - calendar.tick) / 1000;
    return static_cast<uint32_t>(std::time(nullptr));
}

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

namespace sdl {

bool CalendarFromSetting(const char* setting, uint32_t* seconds) {
    if (setting == nullptr || *setting < '0' || *setting > '9') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(setting, &end, 10);
    if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFull) return false;
    *seconds = static_cast<uint32_t>(value);
    return true;
}

void SetCalendarSeconds(uint32_t seconds) {
    calendar = SetCalendar{true, seconds, TickMs()};
}

void UseRealCalendar() {
    calendar = SetCalendar{};
}

}  // namespace sdl

}  // namespace host
