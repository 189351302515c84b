// window_list.cpp: one real top-level window for each of the program's windows, its framebuffer put
// on its client area with SetDIBitsToDevice (enlarged with StretchDIBits), and the window
// procedure that tells the rest of the host what the user did to it.
#include <algorithm>
#include <map>
#include <memory>

#include "platform/host/win32/native.h"

namespace host::win32 {

namespace {

constexpr wchar_t WINDOW_CLASS[] = L"MorvaineWindow";

HINSTANCE instance = nullptr;
int nextId = 1;
std::map<int, std::unique_ptr<NativeWindow>> windows;

DWORD StyleOf(Role role) {
    switch (role) {
    case Role::Dialog: return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    case Role::PopupMenu: return WS_POPUP;
    default: return WS_OVERLAPPEDWINDOW;
    }
}

DWORD ExtendedStyleOf(Role role, bool owned) {
    switch (role) {
    case Role::Dialog: return WS_EX_DLGMODALFRAME | (owned ? 0 : WS_EX_APPWINDOW);
    case Role::PopupMenu: return WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
    default: return 0;
    }
}

// Puts `area` of the window's framebuffer on its client area through `dc`.
void Draw(HDC dc, const NativeWindow& w, Area area) {
    const gdi::Surface* frame = w.frame;
    if (frame == nullptr || frame->width <= 0 || frame->height <= 0) return;
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, frame->width);
    area.bottom = std::min(area.bottom, frame->height);
    if (area.left >= area.right || area.top >= area.bottom) return;
    // The rows of the area as a top-down DIB of their own, the framebuffer's width wide: the whole
    // of that DIB is put, so no source offset depends on which way up Windows counts rows.
    const int rows = area.bottom - area.top, columns = area.right - area.left;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = frame->width;
    info.bmiHeader.biHeight = -rows;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const void* bits = &frame->at(0, area.top);
    const int scale = ScaleFactor();
    if (scale == 1) {
        SetDIBitsToDevice(dc, area.left, area.top, columns, rows, area.left, 0, 0, rows, bits,
                          &info, DIB_RGB_COLORS);
    } else {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, area.left * scale, area.top * scale, columns * scale, rows * scale,
                      area.left, 0, columns, rows, bits, &info, DIB_RGB_COLORS, SRCCOPY);
    }
}

void Paint(NativeWindow& w) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(w.handle, &paint);
    const int scale = ScaleFactor();
    const RECT& r = paint.rcPaint;
    Draw(dc, w,
         Area{r.left / scale, r.top / scale, (r.right + scale - 1) / scale,
              (r.bottom + scale - 1) / scale});
    // What lies beyond the framebuffer (the user made the window larger than the program has
    // drawn yet) is the face colour until the program's next picture.
    RECT client;
    GetClientRect(w.handle, &client);
    const int width = w.frame ? w.frame->width * scale : 0;
    const int height = w.frame ? w.frame->height * scale : 0;
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    if (client.right > width) {
        RECT right{width, 0, client.right, client.bottom};
        FillRect(dc, &right, face);
    }
    if (client.bottom > height) {
        RECT below{0, height, std::min<LONG>(width, client.right), client.bottom};
        FillRect(dc, &below, face);
    }
    EndPaint(w.handle, &paint);
}

// The user sized, minimised or restored the window.
void Sized(NativeWindow& w, WPARAM how, LPARAM size) {
    if (w.placing > 0) return;
    InputEvent event;
    event.window = w.id;
    event.timeMs = Milliseconds();
    if (how == SIZE_MINIMIZED) {
        if (w.minimized) return;
        w.minimized = true;
        event.kind = Input::Minimized;
        Enqueue(event);
        return;
    }
    if (w.minimized) {
        w.minimized = false;
        event.kind = Input::Restored;
        Enqueue(event);
    }
    const int scale = ScaleFactor();
    const int width = std::max(LOWORD(size) / scale, 1), height = std::max(HIWORD(size) / scale, 1);
    if (width == w.width && height == w.height) return;
    event.kind = Input::Resized;
    event.width = width;
    event.height = height;
    Enqueue(event);
}

// The program's main window: its own window shown first, the one the others belong to.
NativeWindow* MainWindow() {
    for (auto& [id, w] : windows)
        if (w->owner == 0 && w->role == Role::Window && w->handle != nullptr) return w.get();
    return nullptr;
}

// The user moved the window: its framebuffer's top-left corner is told in the program's pixels.
// The main window taken to another monitor takes the program's screen with it.
void Moved(NativeWindow& w) {
    if (w.placing > 0 || w.minimized) return;
    if (&w == MainWindow() && FollowMonitor(w.handle)) {
        Reframe();
        return;
    }
    POINT origin{0, 0};
    ClientToScreen(w.handle, &origin);
    POINT at = ProgramPointOf(origin);
    if (at.x == w.x && at.y == w.y) return;
    w.x = at.x;
    w.y = at.y;
    InputEvent event;
    event.kind = Input::Moved;
    event.window = w.id;
    event.x = at.x;
    event.y = at.y;
    event.timeMs = Milliseconds();
    Enqueue(event);
}

void DensityChanged(NativeWindow& w, const RECT* suggested);

LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(handle, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    NativeWindow* w = FindWindowOf(static_cast<int>(GetWindowLongPtrW(handle, GWLP_USERDATA)));
    if (w == nullptr || (w->handle != nullptr && w->handle != handle))
        return DefWindowProcW(handle, message, wParam, lParam);
    if (w->handle == nullptr) w->handle = handle;
    LRESULT result = 0;
    if (TakeInputMessage(*w, message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_PAINT: Paint(*w); return 0;
    case WM_ERASEBKGND: return 1;  // the framebuffer covers the client area
    case WM_CLOSE: {
        InputEvent event;
        event.kind = Input::Close;
        event.window = w->id;
        event.timeMs = Milliseconds();
        Enqueue(event);
        return 0;  // the program decides
    }
    case WM_MOUSEACTIVATE:
        if (w->role == Role::PopupMenu) return MA_NOACTIVATE;
        break;
    case WM_SIZE: Sized(*w, wParam, lParam); break;
    case WM_MOVE: Moved(*w); break;
    case WM_DPICHANGED: DensityChanged(*w, reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_DESTROY: w->handle = nullptr; return 0;
    default: break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

// The window is placed by the host itself: the sizes and moves it causes are no user's.
class Placing {
  public:
    explicit Placing(NativeWindow& w) : w_(w) { ++w_.placing; }
    ~Placing() { --w_.placing; }
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;

  private:
    NativeWindow& w_;
};

void Place(NativeWindow& w) {
    if (w.handle == nullptr) return;
    RECT outer = OuterRect(w, w.x, w.y, w.width, w.height);
    Placing placing(w);
    SetWindowPos(w.handle, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window went to a monitor of another density: it takes the place Windows suggests, and the
// main window's monitor gives the program's screen and scale; the frame of another window alone
// is sized for the new density.
void DensityChanged(NativeWindow& w, const RECT* suggested) {
    {
        Placing placing(w);
        SetWindowPos(w.handle, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    NativeWindow* main = MainWindow();
    if (main != nullptr && FollowMonitor(main->handle))
        Reframe();
    else
        Place(w);
}

HICON IconOf(const gdi::Surface& picture) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(header);
    header.bV5Width = picture.width;
    header.bV5Height = -picture.height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (colour == nullptr) return nullptr;
    // The picture is opaque: every pixel's alpha is full and the mask keeps all of them.
    auto* out = static_cast<uint32_t*>(bits);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        out[i] = 0xFF000000u | picture.pixels[i];
    HBITMAP mask = CreateBitmap(picture.width, picture.height, 1, 1, nullptr);
    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmMask = mask;
    icon.hbmColor = colour;
    HICON made = CreateIconIndirect(&icon);
    DeleteObject(mask);
    DeleteObject(colour);
    return made;
}

}  // namespace

NativeWindow* FindWindowOf(int id) {
    auto it = windows.find(id);
    return it == windows.end() ? nullptr : it->second.get();
}

NativeWindow* FindWindowOf(HWND handle) {
    for (auto& [id, w] : windows)
        if (w->handle == handle) return w.get();
    return nullptr;
}

NativeWindow* WindowAt(POINT screen, int* x, int* y) {
    NativeWindow* w = FindWindowOf(WindowFromPoint(screen));
    if (w == nullptr || !w->visible || w->minimized) return nullptr;
    POINT local = screen;
    ScreenToClient(w->handle, &local);
    const int scale = ScaleFactor();
    if (local.x < 0 || local.y < 0 || local.x >= w->width * scale || local.y >= w->height * scale)
        return nullptr;
    *x = local.x / scale;
    *y = local.y / scale;
    return w;
}

RECT OuterRect(const NativeWindow& w, int x, int y, int width, int height) {
    POINT at = ScreenPointOf(x, y);
    const int scale = ScaleFactor();
    RECT r{at.x, at.y, at.x + width * scale, at.y + height * scale};
    const bool owned = w.owner != 0;
    if (w.handle != nullptr)
        AdjustWindowRectExForDpi(&r, StyleOf(w.role), FALSE, ExtendedStyleOf(w.role, owned),
                                 GetDpiForWindow(w.handle));
    else
        AdjustWindowRectEx(&r, StyleOf(w.role), FALSE, ExtendedStyleOf(w.role, owned));
    return r;
}

void Reframe() {
    for (auto& [id, w] : windows) {
        if (w->handle == nullptr) continue;
        POINT origin{0, 0};
        ClientToScreen(w->handle, &origin);
        POINT at = ProgramPointOf(origin);
        const bool moved = at.x != w->x || at.y != w->y;
        w->x = at.x;
        w->y = at.y;
        if (!w->minimized) Place(*w);
        InvalidateRect(w->handle, nullptr, FALSE);
        if (!moved) continue;
        InputEvent event;
        event.kind = Input::Moved;
        event.window = w->id;
        event.x = at.x;
        event.y = at.y;
        event.timeMs = Milliseconds();
        Enqueue(event);
    }
}

bool StartDesktop(std::string* why) {
    // Every monitor's own density, and a new one when a window moves to another monitor.
    if (!SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) &&
        !SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))
        SetProcessDPIAware();
    instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = WINDOW_CLASS;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        *why =
            "the window class cannot be registered (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    ChooseScale();
    return true;
}

void StopDesktop() {
    // Owned windows first: destroying an owner destroys them with it.
    while (!windows.empty())
        ForgetWindow(windows.rbegin()->first);
    ForgetAllInput();
}

int OpenWindow(int x, int y, int width, int height, const std::string& title, int owner,
               Role role) {
    auto w = std::make_unique<NativeWindow>();
    w->id = nextId++;
    w->owner = owner;
    w->role = role;
    w->x = x;
    w->y = y;
    w->width = std::max(width, 1);
    w->height = std::max(height, 1);
    NativeWindow* ownerWindow = FindWindowOf(owner);
    HWND ownerHandle = ownerWindow != nullptr ? ownerWindow->handle : nullptr;
    RECT outer = OuterRect(*w, x, y, w->width, w->height);
    NativeWindow& made = *w;
    windows[made.id] = std::move(w);
    Placing placing(made);
    HWND handle = CreateWindowExW(
        ExtendedStyleOf(role, owner != 0), WINDOW_CLASS, WideFromWindows1252(title).c_str(),
        StyleOf(role), outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
        ownerHandle, nullptr, instance, reinterpret_cast<void*>(static_cast<intptr_t>(made.id)));
    if (handle == nullptr) {
        windows.erase(made.id);
        return 0;
    }
    made.handle = handle;
    // The frame's thickness follows the monitor the window landed on.
    RECT placed = OuterRect(made, x, y, made.width, made.height);
    if (!EqualRect(&placed, &outer))
        SetWindowPos(handle, nullptr, placed.left, placed.top, placed.right - placed.left,
                     placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
    return made.id;
}

void PlaceWindow(int id, int x, int y, int width, int height) {
    NativeWindow* w = FindWindowOf(id);
    if (w == nullptr) return;
    w->x = x;
    w->y = y;
    w->width = std::max(width, 1);
    w->height = std::max(height, 1);
    Place(*w);
}

void ShowOrHide(int id, bool visible) {
    NativeWindow* w = FindWindowOf(id);
    if (w == nullptr || w->handle == nullptr || w->visible == visible) return;
    w->visible = visible;
    Placing placing(*w);
    if (!visible) {
        ShowWindow(w->handle, SW_HIDE);
        return;
    }
    ShowWindow(w->handle, w->role == Role::PopupMenu ? SW_SHOWNOACTIVATE : SW_SHOW);
    UpdateWindow(w->handle);
}

void Retitle(int id, const std::string& title) {
    NativeWindow* w = FindWindowOf(id);
    if (w != nullptr && w->handle != nullptr)
        SetWindowTextW(w->handle, WideFromWindows1252(title).c_str());
}

void GivePicture(int id, const gdi::Surface& picture) {
    NativeWindow* w = FindWindowOf(id);
    if (w == nullptr || w->handle == nullptr || picture.width <= 0 || picture.height <= 0) return;
    HICON icon = IconOf(picture);
    if (icon == nullptr) return;
    SendMessageW(w->handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(w->handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    if (w->picture != nullptr) DestroyIcon(w->picture);
    w->picture = icon;
}

void ForgetWindow(int id) {
    NativeWindow* w = FindWindowOf(id);
    if (w == nullptr) return;
    if (w->handle != nullptr) DestroyWindow(w->handle);
    if (w->picture != nullptr) DestroyIcon(w->picture);
    ForgetInputOf(id);
    windows.erase(id);
}

void PutPixels(int id, const gdi::Surface& frame, const Area& dirty) {
    NativeWindow* w = FindWindowOf(id);
    if (w == nullptr) return;
    w->frame = &frame;
    if (w->handle == nullptr || !w->visible || w->minimized) return;
    HDC dc = GetDC(w->handle);
    Draw(dc, *w, dirty);
    ReleaseDC(w->handle, dc);
}

}  // namespace host::win32
