// bridge.cpp: host.h answered by the Windows desktop (desktop.h). The only file of this host that
// speaks the stand-in's words (RECT, the event kinds); it includes no Windows header.
#include "platform/host/host.h"
#include "platform/host/win32/desktop.h"

namespace host {

namespace {

static_assert(static_cast<int>(EventKind::Moved) == static_cast<int>(win32::Input::Moved) &&
                  static_cast<int>(EventKind::Text) == static_cast<int>(win32::Input::Text),
              "the desktop's input kinds follow host::EventKind");
static_assert(MOD_SHIFT == win32::SHIFT_HELD && MOD_CTRL == win32::CTRL_HELD &&
                  MOD_ALT == win32::ALT_HELD && MK_LBUTTON == win32::LEFT_BUTTON_HELD,
              "the desktop's modifiers and buttons follow the stand-in's");

win32::Role RoleOf(SurfaceKind kind) {
    switch (kind) {
    case SurfaceKind::Dialog: return win32::Role::Dialog;
    case SurfaceKind::PopupMenu: return win32::Role::PopupMenu;
    default: return win32::Role::Window;
    }
}

void Copy(const win32::InputEvent& from, Event* to) {
    *to = Event{};
    to->kind = static_cast<EventKind>(from.kind);
    to->surface = from.window;
    to->x = from.x;
    to->y = from.y;
    to->buttons = from.buttons;
    to->vk = from.vk;
    to->modifiers = from.modifiers;
    to->repeat = from.repeat;
    to->ch = from.ch;
    to->width = from.width;
    to->height = from.height;
    to->timeMs = from.timeMs;
}

}  // namespace

SurfaceId CreateSurface(int x, int y, int width, int height, const char* title, SurfaceId owner,
                        SurfaceKind kind) {
    return win32::OpenWindow(x, y, width, height, title ? title : "", owner, RoleOf(kind));
}

void MoveSurface(SurfaceId id, int x, int y, int width, int height) {
    win32::PlaceWindow(id, x, y, width, height);
}

void ShowSurface(SurfaceId id, bool visible) {
    win32::ShowOrHide(id, visible);
}

void SetSurfaceTitle(SurfaceId id, const char* title) {
    win32::Retitle(id, title ? title : "");
}

void SetSurfaceIcon(SurfaceId id, const gdi::Surface& picture) {
    win32::GivePicture(id, picture);
}

void DestroySurface(SurfaceId id) {
    win32::ForgetWindow(id);
}

void Present(SurfaceId id, const gdi::Surface& frame, const RECT& dirty) {
    win32::PutPixels(id, frame, win32::Area{dirty.left, dirty.top, dirty.right, dirty.bottom});
}

bool NextEvent(Event* event, bool wait) {
    win32::InputEvent input;
    if (!win32::TakeInput(&input, wait)) return false;
    Copy(input, event);
    return true;
}

bool NextEventUntil(Event* event, uint32_t deadline) {
    win32::InputEvent input;
    if (!win32::TakeInputUntil(&input, deadline)) return false;
    Copy(input, event);
    return true;
}

ScreenSize UsableScreen() {
    ScreenSize size;
    win32::WorkAreaSize(&size.width, &size.height);
    return size;
}

void SetCursorShape(CursorShape shape) {
    win32::ShowHourglass(shape == CursorShape::Wait);
}

uint32_t TickMs() {
    return win32::Milliseconds();
}

uint32_t CalendarSeconds() {
    return win32::CalendarNow();
}

void WaitUntilTick(uint32_t tick) {
    win32::SleepUntil(tick);
}

std::string ClipboardText() {
    return win32::ReadClipboard();
}

void SetClipboardText(const std::string& text) {
    win32::WriteClipboard(text);
}

}  // namespace host
