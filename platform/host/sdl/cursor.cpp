// cursor.cpp: the arrow and the hourglass as the desktop's own pointer shapes.
#include "platform/host/sdl/cursor.h"

#include <SDL.h>

#include <initializer_list>

#include "platform/host/host.h"

namespace host::sdl {

namespace {

SDL_Cursor* arrow = nullptr;
SDL_Cursor* hourglass = nullptr;

}  // namespace

void ReleaseCursors() {
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (SDL_Cursor** cursor : {&arrow, &hourglass}) {
        if (*cursor != nullptr) SDL_FreeCursor(*cursor);
        *cursor = nullptr;
    }
}

}  // namespace host::sdl

namespace host {

void SetCursorShape(CursorShape shape) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    bool wait = shape == CursorShape::Wait;
    SDL_Cursor*& cursor = wait ? sdl::hourglass : sdl::arrow;
    if (cursor == nullptr)
        cursor = SDL_CreateSystemCursor(wait ? SDL_SYSTEM_CURSOR_WAIT : SDL_SYSTEM_CURSOR_ARROW);
    // Without that shape on this desktop the pointer keeps the one it has. The shape is asked for
    // at every move of the pointer: set again, SDL would tell the X server so each time.
    if (cursor != nullptr && SDL_GetCursor() != cursor) SDL_SetCursor(cursor);
}

}  // namespace host
