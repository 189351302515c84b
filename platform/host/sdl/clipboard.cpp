// clipboard.cpp: the desktop's clipboard as Windows-1252 text.
#include <SDL.h>

#include "platform/host/host.h"
#include "platform/common/codepage.h"

namespace host {

// Text is converted on its way between SDL and the program; until SDL's video is started, reading
// gives empty text and writing does nothing.
std::string ClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::string();
    char* utf8 = SDL_GetClipboardText();
    if (utf8 == nullptr) return std::string();
    std::string text = platform::Windows1252FromUtf8(utf8);
    // SDL allocated this string for the caller to free.
    SDL_free(utf8);
    return text;
}

void SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_SetClipboardText(platform::Utf8FromWindows1252(text).c_str());
}

}  // namespace host
