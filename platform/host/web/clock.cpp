// clock.cpp: the web host's millisecond and calendar clocks, and waiting for a tick.
#include <emscripten.h>

#include "platform/host/web/web_host.h"

namespace host {

namespace {

EM_JS(uint32_t, PageTickMs, (), { return MorvaineWeb.tickMs(); });
EM_JS(uint32_t, PageCalendarSeconds, (), { return MorvaineWeb.calendarSeconds(); });
EM_ASYNC_JS(void, SleepUntilTick, (uint32_t tick), { await MorvaineWeb.sleepUntilTick(tick); });

}  // namespace

uint32_t TickMs() {
    return PageTickMs();
}

uint32_t CalendarSeconds() {
    return PageCalendarSeconds();
}

void WaitUntilTick(uint32_t tick) {
    // The canvas keeps what it shows while the program sleeps; input waits in the page's queue.
    web::StoreChangedFiles();
    if (static_cast<int32_t>(tick - TickMs()) > 0) SleepUntilTick(tick);
}

}  // namespace host
