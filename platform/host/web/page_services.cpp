// page_services.cpp: the pointer's shape over the canvas, the clipboard, and storing the files.
#include <emscripten.h>

#include <cstdlib>

#include "platform/host/web/web_host.h"

namespace host {

namespace {

EM_JS(void, SetPageCursor, (int wait), { MorvaineWeb.setCursor(wait); });
EM_JS(char*, PageClipboard, (), { return MorvaineWeb.clipboardText(); });
EM_JS(void, SetPageClipboard, (const char* text), { MorvaineWeb.setClipboardText(text); });
EM_JS(int, PageFilesChanged, (), { return MorvaineWeb.filesChanged(); });
EM_ASYNC_JS(void, StorePageFiles, (), { await MorvaineWeb.storeFiles(); });

}  // namespace

void SetCursorShape(CursorShape shape) {
    SetPageCursor(shape == CursorShape::Wait ? 1 : 0);
}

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

void StoreChangedFiles() {
    if (PageFilesChanged()) StorePageFiles();
}

}  // namespace web

}  // namespace host
