// test_clock.h: sets the stand-in's calendar clock for the model's tests.
#pragma once

#include "platform/win.h"

// Makes GetCalendarTime() answer `seconds` from now on.
void SetCalendarClock(DWORD seconds);
