// test_clock.cpp: the model's tests set the calendar clock through the headless host.
#include "tests/model/test_clock.h"

#include "platform/host/headless/headless.h"

void SetCalendarClock(DWORD seconds) {
    host::headless::SetCalendarSeconds(seconds);
}
