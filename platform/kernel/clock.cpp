// clock.cpp: the millisecond and calendar clocks, answered by the host. Kept apart so that code
// using the rest of the kernel links without a host.
#include "platform/host/host.h"
#include "platform/win.h"

// GetCurrentTime: milliseconds since the host started; wraps after 2^32.
DWORD GetCurrentTime(void) {
    return host::TickMs();
}

// GetTickCount: the same clock as GetCurrentTime.
DWORD GetTickCount(void) {
    return host::TickMs();
}

// GetCalendarTime: seconds since 1970-01-01 00:00 UTC.
DWORD GetCalendarTime(void) {
    return host::CalendarSeconds();
}

// WaitUntilTick is USER's (queue.cpp): what was drawn is shown before the wait.
