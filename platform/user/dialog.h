// dialog.h: the dialog manager's own operations, shared by its files, the message box and help.
#pragma once

#include <vector>

#include "platform/user/window_internal.h"
#include "platform/win.h"

namespace user {

// The window classes of dialogs and of message boxes: one window procedure, two classes, so the
// inspection tells them apart ("dialog" and "messagebox").
constexpr const char* DIALOG_CLASS = "#32770";
constexpr const char* MESSAGEBOX_CLASS = "#32770 MessageBox";

// What the dialog manager keeps of one dialog while it exists.
struct DialogState : ControlState {
    DLGPROC proc = nullptr;
    HFONT font = 0;           // the font its controls were given; 0 for the system font
    int defaultId = IDOK;     // the template's default push button, else IDOK
    HWND currentDefault = 0;  // the push button that has the default look now
    HWND lastFocus = 0;       // the control that had the focus last, given it back on WM_SETFOCUS
    std::vector<HWND> items;  // the controls in template order
    bool ended = false;       // EndDialog was called
    int result = 0;           // EndDialog's value
    HWND owner = 0;           // the disabled owner, enabled again when the dialog ends
    bool reenableOwner = false;  // false when the owner was disabled already before
};

// The dialog state of `hwnd`; nullptr when it is not a dialog (or a message box).
DialogState* FindDialog(HWND hwnd);

// Makes a hidden dialog window (class `className`) with its client area `clientWidth` x
// `clientHeight` at screen point (clientX, clientY), kept on the screen. Sends nothing to `proc`
// yet. 0 when it cannot be made.
HWND CreateDialogWindow(LPCSTR className, LPCSTR caption, DWORD style, int clientX, int clientY,
                        int clientWidth, int clientHeight, HWND owner, HINSTANCE instance,
                        DLGPROC proc);

// Adds a control as the dialog's next item in template order (after creating it).
void AddDialogItem(HWND dialog, HWND item);

// Disables the owner of a modal window about to be made, before anything else happens; answers
// whether the owner was enabled, and so is to be enabled again when the window ends (an owner
// disabled already, by another modal window, is left to that window).
bool DisableOwner(HWND owner);
// Undoes DisableOwner when the modal window could not be made.
void ReenableOwner(HWND owner, bool wasEnabled);

// Sends WM_INITDIALOG (with the focus proposal; a TRUE answer puts the focus there), runs the modal
// loop until EndDialog, and destroys the dialog; EndDialog enables the owner again when
// `reenableOwner`. Answers EndDialog's value, or 0 when the dialog was destroyed without it or the
// program quit meanwhile.
int RunModalDialog(HWND dialog, HWND owner, bool reenableOwner, LPARAM initParam);

// IsDialogMessage's work: the dialog keyboard (Tab, Return, Escape, mnemonics). TRUE when the
// message was used up and must not be dispatched.
BOOL DialogKeyboard(HWND dialog, const MSG& msg);

// Gives `control` the focus as the dialog manager does: an edit control gets all its text selected,
// and the default push button follows the focus.
void FocusDialogItem(HWND dialog, HWND control);

// The top-level window a dialog or message box is owned by, for a window that may be a child.
HWND TopLevelOwner(HWND hwnd);
// Whether `hwnd` is the dialog or one of its descendants.
bool IsInDialog(HWND dialog, HWND hwnd);
// A window's style; 0 for no window.
DWORD StyleOf(HWND hwnd);
// Whether a control of a dialog could take the focus: WS_VISIBLE in its own style (the dialog
// itself may not be shown yet) and enabled.
bool IsAvailable(HWND item);

}  // namespace user
