// host_start.cpp: opening and closing the display, and the scale chosen for it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/host/sdl/compose_cache.h"
#include "platform/host/sdl/cursor.h"
#include "platform/host/sdl/display.h"
#include "platform/host/sdl/events.h"
#include "platform/host/sdl/scale.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/windows.h"

namespace host::sdl {

namespace {

int scale = 1;

// The fewest bits a pixel of the display may have: the window surfaces and the host's own puts
// convert the framebuffer's 24-bit colour to 15 bits and more, but to no palette of 8 bits.
constexpr int FEWEST_BITS_PER_PIXEL = 15;

// Whether the display shows colour deeply enough for the program's pixels; else SDL's error says
// so. SDL names no pixel format for a display of a palette (X11's 8-bit PseudoColor).
bool DeepEnough() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return true;  // nothing known against it
    int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    if (!SDL_ISPIXELFORMAT_INDEXED(mode.format) && bits >= FEWEST_BITS_PER_PIXEL) return true;
    if (bits == 0)
        SDL_SetError("its colour depth is not supported (a palette; 15 bits or more are needed)");
    else
        SDL_SetError("its colour depth of %d bits is not supported (15 bits or more are needed)",
                     bits);
    return false;
}

void SetHints() {
    // Window surfaces in plain memory: a GL-backed surface would load the whole 3-D stack for
    // pixels that are copied anyway, and its pixels may not read back exactly as written.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A card game lets the screen saver run and leaves the desktop's compositing alone.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Closing a window is the program's own decision (a Close event), never SDL's quit; an
    // interrupt from the terminal ends the program as it ends any other.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Morvaine");
}

int ChooseScale() {
    const char* setting = std::getenv("MORVAINE_SCALE");
    int forced = ScaleFromSetting(setting);
    if (forced > 0) return forced;
    if (forced < 0)
        std::fprintf(stderr,
                     "morvaine: MORVAINE_SCALE=%s is not 1 to %d; choosing from the display\n",
                     setting, MAX_SCALE);
    SDL_Rect area = UsableArea();
    return AutomaticScale(area.w, area.h);
}

// MORVAINE_CLOCK, read once the millisecond clock runs, since the calendar runs on with it.
void ChooseCalendar() {
    const char* setting = std::getenv("MORVAINE_CLOCK");
    uint32_t seconds = 0;
    if (CalendarFromSetting(setting, &seconds)) {
        SetCalendarSeconds(seconds);
        return;
    }
    UseRealCalendar();
    if (setting != nullptr && *setting != '\0')
        std::fprintf(stderr,
                     "morvaine: MORVAINE_CLOCK=%s is not seconds since 1970 (0 to 4294967295); "
                     "using the real time\n",
                     setting);
}

// Without a display SDL falls back to drivers that show nothing; the program would then wait for
// input that can never come. Those count as no display, unless SDL_VIDEODRIVER asked for them.
bool OnARealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver != nullptr &&
                     (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return !invisible || (asked != nullptr && *asked != '\0');
}

// Why there is no display to show the windows on: the display named that could not be opened, or
// that none is named.
std::string NoDisplayReason() {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        named += std::string(named.empty() ? "" : " nor ") + variable + "=" + value;
    }
    if (named.empty())
        return "there is no display to show the windows on (DISPLAY or WAYLAND_DISPLAY is not set)";
    return "the display " + named + " cannot be opened";
}

}  // namespace

bool Start() {
    SetHints();
    // SDL opens the X input method as it starts, and libX11 then reads the Compose table of the
    // locale: compiled once into a cache, it is read in a fraction of the time and memory.
    UseComposeCache();
    TolerateVanishedWindows(XServerStage::BeforeSdl);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string why = SDL_GetError();
        SDL_SetError("%s (%s)", NoDisplayReason().c_str(), why.c_str());
        return false;
    }
    if (!OnARealDisplay()) {
        SDL_Quit();
        SDL_SetError("%s", NoDisplayReason().c_str());
        return false;
    }
    if (!DeepEnough()) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        SDL_SetError("%s", why.c_str());
        return false;
    }
    TolerateVanishedWindows(XServerStage::OverSdl);
    EndWhenTheXServerGoes();
    // Wayland has no plain-memory window surface in SDL: there the window's pixels go through
    // SDL's renderer, which copies them exactly as well.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "wayland") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    scale = ChooseScale();
    ChooseCalendar();
    return true;
}

std::string StartFailure() {
    return SDL_GetError();
}

void Stop() {
    ForgetAllEvents();
    DestroyAllSurfaces();
    ReleaseCursors();
    // SDL closes its connections with its own handler in place until it puts back the one it found.
    TolerateVanishedWindows(XServerStage::OverSdl);
    SDL_Quit();
    UseRealCalendar();
    scale = 1;
}

int Scale() {
    return scale;
}

}  // namespace host::sdl
