// sdl_host.h: starting and stopping the SDL host, for the program's main() and for tests.
#pragma once

#include <cstdint>
#include <string>

namespace host::sdl {

// Sets SDL's hints, opens the display and chooses the scale (MORVAINE_SCALE or the display's size
// and density). MORVAINE_CLOCK=SECONDS (since 1970-01-01 00:00 UTC) sets the calendar clock at
// start, which then runs on with the millisecond clock, so a run can be dealt the same game again;
// unset, the calendar clock is the real time. False, with StartFailure() saying why, when there is
// no display.
bool Start();
// Why the last Start answered false, in words for the user (SDL's error text).
std::string StartFailure();

// Destroys every surface and cursor and closes the display; Start may be called again after it.
void Stop();

// On X11, makes an error about a window that is already gone harmless instead of fatal. Start calls
// it before SDL opens the display, so that SDL keeps it and puts it back when it closes the
// display, and again once SDL has put its own handler in place.
enum class XServerStage { BeforeSdl, OverSdl };
void TolerateVanishedWindows(XServerStage stage);

// On X11, makes the loss of the connection to the X server end the program at once with status
// LOST_DISPLAY_STATUS and a line on stderr, touching nothing of the dead connection. Start calls
// it.
constexpr int LOST_DISPLAY_STATUS = 3;
void EndWhenTheXServerGoes();

// How many screen pixels each way one pixel of the program takes: 1..MAX_SCALE.
int Scale();

// What MORVAINE_CLOCK asks for: true with `seconds` set for a whole number 0..4294967295, false for
// anything else (unset, empty, signed, not a number, too large).
bool CalendarFromSetting(const char* setting, uint32_t* seconds);

// From now on the calendar clock reads `seconds` and runs on with the millisecond clock.
void SetCalendarSeconds(uint32_t seconds);

// From now on the calendar clock is the real time again.
void UseRealCalendar();

}  // namespace host::sdl
