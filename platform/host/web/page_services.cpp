// page_services.cpp: the pointer's shape over the canvas, the clipboard, storing the files, and
// what the page is told for a screen reader and a touch screen's keyboard.
#include <emscripten.h>

#include <cstdlib>

#include "platform/host/host_hooks.h"
#include "platform/host/web/web_host.h"

namespace host {

namespace {

EM_JS(void, SetPageCursor, (int wait), { MorvaineWeb.setCursor(wait); });
EM_JS(char*, PageClipboard, (), { return MorvaineWeb.clipboardText(); });
EM_JS(void, SetPageClipboard, (const char* text), { MorvaineWeb.setClipboardText(text); });
EM_JS(int, PageFilesChanged, (), { return MorvaineWeb.filesChanged(); });
EM_ASYNC_JS(void, StorePageFiles, (), { await MorvaineWeb.storeFiles(); });
EM_JS(void, PageAnnounce, (const char* text), { MorvaineWeb.announce(text); });
EM_JS(void, PageTextEntry,
      (int active, const char* text, int start, int end, int left, int top, int right, int bottom),
      { MorvaineWeb.textEntryChanged(active, text, start, end, left, top, right, bottom); });

void Announce(const std::string& text) {
    PageAnnounce(text.c_str());
}

// The field's place in the canvas's pixels.
void TextEntryChanged(const TextEntry& entry) {
    const RECT& r = entry.screen;
    PageTextEntry(entry.active, entry.text.c_str(), static_cast<int>(entry.selectionStart),
                  static_cast<int>(entry.selectionEnd), r.left, r.top - web::HIDDEN_ROWS, r.right,
                  r.bottom - web::HIDDEN_ROWS);
}

}  // namespace

void SetCursorShape(CursorShape shape) {
    SetPageCursor(shape == CursorShape::Wait ? 1 : 0);
}

// The page hands over a heap block that this function owns: it is copied, then freed. A null
// answer becomes an empty string, and `free` accepts null.
std::string ClipboardText() {
    char* text = PageClipboard();
    std::string copy = text ? text : "";
    free(text);
    return copy;
}

void SetClipboardText(const std::string& text) {
    SetPageClipboard(text.c_str());
}

namespace web {

void ListenToProgram() {
    SetAnnounceCall(Announce);
    SetTextEntryCall(TextEntryChanged);
}

void StoreChangedFiles() {
    // Asked first because this runs on every `Present` and wait: the program is suspended only
    // when there is something to store.
    if (PageFilesChanged()) StorePageFiles();
}

}  // namespace web

}  // namespace host
