// edit.cpp: the EDIT class (single line): keys, mouse, clipboard, messages and notifications.
#include <memory>
#include <string>

#include "platform/gdi/gdi_internal.h"
#include "platform/host/host.h"
#include "platform/host/host_hooks.h"
#include "platform/user/dialog_mouse.h"
#include "platform/user/dialog_paint.h"
#include "platform/user/edit_paint.h"
#include "platform/user/edit_scroll.h"
#include "platform/user/edit_text.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

// Characters that Ctrl+C, Ctrl+V and Ctrl+X type.
constexpr char CHAR_COPY = 0x03;
constexpr char CHAR_PASTE = 0x16;
constexpr char CHAR_CUT = 0x18;
constexpr char CHAR_BACKSPACE = 0x08;
constexpr char CHAR_DELETE = 0x7F;

struct Edit : ControlState {
    EditText text;
    size_t firstVisible = 0;
    bool focused = false;
    bool border = false;
    bool autoScroll = false;
    HFONT font = 0;
};

Edit* Find(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w ? dynamic_cast<Edit*>(w->control.get()) : nullptr;
}

HWND ParentOf(HWND hwnd) {
    const Window* w = WindowFromHandle(hwnd);
    return w ? w->parent : 0;
}

HFONT FontOf(const Edit& e) {
    return e.font ? e.font : gdi::SystemFont();
}

void Notify(HWND hwnd, WORD code) {
    const Window* w = WindowFromHandle(hwnd);
    if (w && w->parent)
        SendMessage(w->parent, WM_COMMAND, static_cast<WPARAM>(w->id), MAKELONG(hwnd, code));
}

// Runs `use` with a DC of the control that has its font selected, and the layout for it.
template <typename Use>
auto WithLayout(HWND hwnd, const Edit& e, Use use) {
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, FontOf(e));
    RECT client;
    GetClientRect(hwnd, &client);
    EditLayout layout = LayoutEdit(hdc, client, e.border, FontOf(e));
    auto result = use(hdc, layout);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return result;
}

// Scrolls so the caret can be seen (with ES_AUTOHSCROLL) and asks for a repaint.
void ShowCaretAndRedraw(HWND hwnd, Edit& e) {
    if (e.autoScroll) {
        e.firstVisible = WithLayout(hwnd, e, [&](HDC hdc, const EditLayout& layout) {
            return FirstVisibleForCaret(e.text.text(), e.firstVisible, e.text.caret(),
                                        layout.visibleWidth(), WidthIn(hdc));
        });
    } else {
        e.firstVisible = 0;
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Without ES_AUTOHSCROLL the control takes only what fits its width.
bool Fits(HWND hwnd, const Edit& e, const EditText& candidate) {
    if (e.autoScroll) return true;
    return WithLayout(hwnd, e, [&](HDC hdc, const EditLayout& layout) {
        return WidthIn(hdc)(candidate.text()) <= layout.visibleWidth();
    });
}

// Keeps the window record's text, which GetWindowText and the inspection read, equal to ours.
void StoreWindowText(HWND hwnd, const Edit& e) {
    if (Window* w = WindowFromHandle(hwnd)) w->text = e.text.text();
}

// A host that keeps a text field of its own for the focused edit control (for a keyboard on the
// screen) is told its text and selection.
void TellHost(HWND hwnd, const Edit& e) {
    if (!e.focused) return;
    host::TextEntry entry;
    entry.active = true;
    entry.text = e.text.text();
    entry.selectionStart = e.text.selectionStart();
    entry.selectionEnd = e.text.selectionEnd();
    GetWindowRect(hwnd, &entry.screen);
    TellTextEntry(entry);
}

// Tells the parent of a change (EN_UPDATE before the new text shows, EN_CHANGE after), or of input
// refused for the limit (EN_MAXTEXT alone).
void Changed(HWND hwnd, Edit& e, EditResult result) {
    if (result == EditResult::TooLong) {
        Notify(hwnd, EN_MAXTEXT);
        return;
    }
    if (result == EditResult::Unchanged) return;
    StoreWindowText(hwnd, e);
    ShowCaretAndRedraw(hwnd, e);
    TellHost(hwnd, e);
    Notify(hwnd, EN_UPDATE);
    Notify(hwnd, EN_CHANGE);
}

// An edit the user makes: refused whole when it passes the limit or, without scrolling, the width.
template <typename Change>
void UserEdit(HWND hwnd, Edit& e, Change change) {
    EditText candidate = e.text;
    EditResult result = change(candidate);
    if (result == EditResult::Changed && !Fits(hwnd, e, candidate)) result = EditResult::TooLong;
    if (result == EditResult::Changed) e.text = candidate;
    Changed(hwnd, e, result);
}

void Copy(const Edit& e) {
    if (e.text.hasSelection()) host::SetClipboardText(e.text.selectedText());
}

void Paste(HWND hwnd, Edit& e) {
    std::string clip = host::ClipboardText();
    UserEdit(hwnd, e, [&](EditText& t) { return t.replaceSelection(clip); });
}

void Cut(HWND hwnd, Edit& e) {
    if (!e.text.hasSelection()) return;
    Copy(e);
    UserEdit(hwnd, e, [](EditText& t) { return t.replaceSelection({}); });
}

void MoveCaret(HWND hwnd, Edit& e, size_t pos, Selection how) {
    e.text.moveCaret(pos, how);
    ShowCaretAndRedraw(hwnd, e);
}

void KeyDown(HWND hwnd, Edit& e, WPARAM vk) {
    Selection how = (HeldModifiers() & host::MOD_SHIFT) ? Selection::Extend : Selection::Collapse;
    const EditText& t = e.text;
    switch (vk) {
    case VK_LEFT:
        // Without Shift, a selection collapses to its start; otherwise the caret steps left.
        if (how == Selection::Collapse && t.hasSelection())
            MoveCaret(hwnd, e, t.selectionStart(), how);
        else
            MoveCaret(hwnd, e, t.caret() > 0 ? t.caret() - 1 : 0, how);
        break;
    case VK_RIGHT:
        if (how == Selection::Collapse && t.hasSelection())
            MoveCaret(hwnd, e, t.selectionEnd(), how);
        else
            MoveCaret(hwnd, e, t.caret() + 1, how);
        break;
    case VK_HOME: MoveCaret(hwnd, e, 0, how); break;
    case VK_END: MoveCaret(hwnd, e, t.text().size(), how); break;
    case VK_DELETE:
        if ((HeldModifiers() & host::MOD_SHIFT))
            Cut(hwnd, e);
        else
            UserEdit(hwnd, e, [](EditText& x) { return x.deleteForward(); });
        break;
    case VK_INSERT:
        if ((HeldModifiers() & host::MOD_CTRL))
            Copy(e);
        else if ((HeldModifiers() & host::MOD_SHIFT))
            Paste(hwnd, e);
        break;
    }
}

void Char(HWND hwnd, Edit& e, char c) {
    switch (c) {
    case CHAR_BACKSPACE: UserEdit(hwnd, e, [](EditText& t) { return t.deleteBackward(); }); return;
    case CHAR_COPY: Copy(e); return;
    case CHAR_PASTE: Paste(hwnd, e); return;
    case CHAR_CUT: Cut(hwnd, e); return;
    }
    // Other control characters (Tab, Return, Escape, Ctrl+letters) type nothing.
    if (static_cast<unsigned char>(c) < 0x20 || c == CHAR_DELETE) return;
    UserEdit(hwnd, e, [c](EditText& t) { return t.replaceSelection(std::string_view(&c, 1)); });
}

size_t BoundaryAt(HWND hwnd, const Edit& e, int x) {
    return WithLayout(hwnd, e, [&](HDC hdc, const EditLayout& layout) {
        return NearestBoundary(e.text.text(), e.firstVisible, x - layout.text.left, WidthIn(hdc));
    });
}

// EM_SETSEL: MAKELONG(start, end); a start of -1 removes the selection and leaves the caret. The
// two ends are put in order, the caret at the later one.
void SetSelection(HWND hwnd, Edit& e, WPARAM noScroll, LPARAM lParam) {
    int start = static_cast<int16_t>(LOWORD(lParam));
    size_t end = HIWORD(lParam);
    if (start == -1) {
        e.text.moveCaret(e.text.caret(), Selection::Collapse);
    } else {
        size_t from = static_cast<WORD>(start);
        if (from > end) std::swap(from, end);
        e.text.select(from, end);
    }
    if (noScroll)
        InvalidateRect(hwnd, nullptr, FALSE);
    else
        ShowCaretAndRedraw(hwnd, e);
    TellHost(hwnd, e);
}

void Paint(HWND hwnd, const Edit& e) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HGDIOBJ old = SelectObject(hdc, FontOf(e));
    HBRUSH background = ControlColors(ParentOf(hwnd), hwnd, hdc, CTLCOLOR_EDIT);
    RECT client;
    GetClientRect(hwnd, &client);
    EditLook look;
    look.text = &e.text;
    look.firstVisible = e.firstVisible;
    look.focused = e.focused;
    look.enabled = IsWindowEnabled(hwnd);
    PaintEdit(hdc, LayoutEdit(hdc, client, e.border, FontOf(e)), look, background);
    SelectObject(hdc, old);
    EndPaint(hwnd, &ps);
}

// A press puts the caret at the nearest character boundary (Shift extends the selection to it);
// dragging then selects from there.
void Press(HWND hwnd, WPARAM keys, LPARAM lParam) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    Edit* e = Find(hwnd);
    if (!e) return;
    int x = static_cast<int16_t>(LOWORD(lParam));
    MoveCaret(hwnd, *e, BoundaryAt(hwnd, *e, x),
              (keys & MK_SHIFT) ? Selection::Extend : Selection::Collapse);
    TrackMouse(
        hwnd,
        [hwnd](POINT p) {
            if (Edit* t = Find(hwnd))
                MoveCaret(hwnd, *t, BoundaryAt(hwnd, *t, p.x), Selection::Extend);
        },
        nullptr);
}

// The border of an edit control is drawn inside its client area: the style loses WS_BORDER before
// the window manager lays out the frame, so it draws no border of its own.
LRESULT NonClientCreate(HWND hwnd, LPARAM lParam) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return FALSE;
    auto e = std::make_unique<Edit>();
    e->autoScroll = (w->style & ES_AUTOHSCROLL) != 0;
    e->border = (w->style & WS_BORDER) != 0;
    w->style &= ~static_cast<DWORD>(WS_BORDER);
    w->control = std::move(e);
    return DefWindowProc(hwnd, WM_NCCREATE, 0, lParam);
}

// The text given to CreateWindow becomes the control's text, past the limit too.
LRESULT Create(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    Edit* e = Find(hwnd);
    if (!w || !e) return -1;
    e->text.setText(w->text);
    StoreWindowText(hwnd, *e);
    return 0;
}

LRESULT EditMessage(HWND hwnd, Edit& e, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: Paint(hwnd, e); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFONT:
        e.font = static_cast<HFONT>(wParam);
        if (LOWORD(lParam)) ShowCaretAndRedraw(hwnd, e);
        return 0;
    case WM_GETFONT: return e.font;
    case WM_SETTEXT: {
        // The program's text is taken whole, past the limit too.
        DefWindowProc(hwnd, message, wParam, lParam);
        const Window* w = WindowFromHandle(hwnd);
        e.text.setText(w ? w->text : std::string());
        e.firstVisible = 0;
        StoreWindowText(hwnd, e);
        InvalidateRect(hwnd, nullptr, FALSE);
        TellHost(hwnd, e);
        Notify(hwnd, EN_UPDATE);
        Notify(hwnd, EN_CHANGE);
        return TRUE;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_SETFOCUS:
        e.focused = true;
        InvalidateRect(hwnd, nullptr, FALSE);
        TellHost(hwnd, e);
        Notify(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        e.focused = false;
        CancelMouseTracking(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        TellTextEntry(host::TextEntry{});
        Notify(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_CANCELMODE: CancelMouseTracking(hwnd); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Press(hwnd, wParam, lParam); return 0;
    case WM_KEYDOWN: KeyDown(hwnd, e, wParam); return 0;
    case WM_CHAR: Char(hwnd, e, static_cast<char>(wParam)); return 0;
    case EM_GETSEL:
        return MAKELONG(static_cast<WORD>(e.text.selectionStart()),
                        static_cast<WORD>(e.text.selectionEnd()));
    case EM_SETSEL: SetSelection(hwnd, e, wParam, lParam); return 0;
    case EM_REPLACESEL: {
        const char* text = ParamPointer<const char>(lParam);
        EditText candidate = e.text;
        EditResult result = candidate.replaceSelection(text ? text : "");
        if (result == EditResult::Changed) e.text = candidate;
        Changed(hwnd, e, result);
        return 0;
    }
    case EM_LIMITTEXT: e.text.setLimit(wParam); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return NonClientCreate(hwnd, lParam);
    if (message == WM_CREATE) return Create(hwnd);
    Edit* e = Find(hwnd);
    if (!e) return DefWindowProc(hwnd, message, wParam, lParam);
    return EditMessage(hwnd, *e, message, wParam, lParam);
}

}  // namespace

void ReplaceFocusedEditText(const std::string& text, size_t start, size_t end) {
    HWND hwnd = GetFocus();
    Edit* e = Find(hwnd);
    if (!e) return;
    // Typed as the user would: the whole text replaced, refused whole past the limit; the host is
    // told the text either way, so that its field shows what the control holds.
    EditText candidate = e->text;
    candidate.select(0, candidate.text().size());
    EditResult result = candidate.replaceSelection(text);
    if (result != EditResult::TooLong) {
        candidate.select(start, end);
        e->text = candidate;
    }
    Changed(hwnd, *e, result);
    if (result != EditResult::Changed) TellHost(hwnd, *e);
}

void RegisterEditClass() {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = EditProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "EDIT";
    RegisterBuiltinClass(wc, nullptr);
}

}  // namespace user
