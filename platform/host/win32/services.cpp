// services.cpp: the clocks, the pointer's shape, the clipboard, and the program's Windows-1252
// text as Windows' UTF-16.
#include <ctime>

#include "platform/common/codepage.h"
#include "platform/files/win32/wide_paths.h"
#include "platform/host/win32/native.h"

namespace host::win32 {

namespace {

const DWORD startTick = GetTickCount();
bool hourglass = false;

}  // namespace

std::wstring WideFromWindows1252(const std::string& text) {
    return files::win32::WidePath(platform::Utf8FromWindows1252(text));
}

std::string Windows1252FromWide(const std::wstring& text) {
    return platform::Windows1252FromUtf8(files::win32::Utf8Path(text));
}

uint32_t Milliseconds() {
    return static_cast<uint32_t>(GetTickCount() - startTick);
}

uint32_t CalendarNow() {
    return static_cast<uint32_t>(std::time(nullptr));
}

void SleepUntil(uint32_t tick) {
    int32_t remaining = static_cast<int32_t>(tick - Milliseconds());
    if (remaining > 0) Sleep(static_cast<DWORD>(remaining));
}

void ShowHourglass(bool wait) {
    hourglass = wait;
    PutPointerShape();
}

void PutPointerShape() {
    SetCursor(LoadCursorW(nullptr, hourglass ? IDC_WAIT : IDC_ARROW));
}

std::string ReadClipboard() {
    if (!OpenClipboard(nullptr)) return std::string();
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Windows1252FromWide(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void WriteClipboard(const std::string& text) {
    std::wstring wide = WideFromWindows1252(text);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    if (block == nullptr) return;
    auto* out = static_cast<wchar_t*>(GlobalLock(block));
    wide.copy(out, wide.size());
    out[wide.size()] = L'\0';
    GlobalUnlock(block);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    // The clipboard owns the block once it takes it.
    if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
    CloseClipboard();
}

}  // namespace host::win32
