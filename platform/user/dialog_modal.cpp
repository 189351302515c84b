// dialog_modal.cpp: the modal loop of dialogs and message boxes, and EndDialog.
#include "platform/user/dialog.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

// The control WM_INITDIALOG proposes for the focus: the first visible, enabled tab stop, else the
// first control, else none.
HWND FocusProposal(const DialogState& d) {
    for (HWND item : d.items)
        if (IsAvailable(item) && (StyleOf(item) & WS_TABSTOP)) return item;
    return d.items.empty() ? 0 : d.items.front();
}

// Notes the dialog's control with the focus, to give it back when the dialog is active again.
void RememberFocus(HWND dialog) {
    DialogState* d = FindDialog(dialog);
    HWND focus = GetFocus();
    if (d && focus && focus != dialog && IsInDialog(dialog, focus)) d->lastFocus = focus;
}

}  // namespace

HWND TopLevelOwner(HWND hwnd) {
    Window* top = TopLevelOf(WindowFromHandle(hwnd));
    return top ? top->handle : 0;
}

bool IsInDialog(HWND dialog, HWND hwnd) {
    for (const Window* w = WindowFromHandle(hwnd); w; w = WindowFromHandle(w->parent))
        if (w->handle == dialog) return true;
    return false;
}

DWORD StyleOf(HWND hwnd) {
    const Window* w = WindowFromHandle(hwnd);
    return w ? w->style : 0;
}

bool IsAvailable(HWND item) {
    return (StyleOf(item) & WS_VISIBLE) && IsWindowEnabled(item);
}

bool DisableOwner(HWND owner) {
    if (!owner || !IsWindowEnabled(owner)) return false;
    EnableWindow(owner, FALSE);
    return true;
}

void ReenableOwner(HWND owner, bool wasEnabled) {
    if (wasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
}

int RunModalDialog(HWND dialog, HWND owner, bool reenableOwner, LPARAM initParam) {
    DialogState* d = FindDialog(dialog);
    d->owner = owner;
    d->reenableOwner = reenableOwner;
    HWND proposal = FocusProposal(*d);
    LRESULT setFocus = SendMessage(dialog, WM_INITDIALOG, proposal, initParam);
    // A TRUE answer asks the dialog manager to focus the proposed control.
    if ((d = FindDialog(dialog)) != nullptr && setFocus && !d->ended) {
        if (proposal)
            FocusDialogItem(dialog, proposal);
        else
            SetFocus(dialog);
    }
    RememberFocus(dialog);
    bool shown = IsWindowVisible(dialog);
    auto done = [dialog] {
        const DialogState* state = FindDialog(dialog);
        return !state || state->ended;
    };
    auto keyboard = [dialog](MSG& msg) {
        RememberFocus(dialog);
        return DialogKeyboard(dialog, msg) != FALSE;
    };
    auto idle = [&] {
        // The dialog shows once everything sent and posted while it started has run.
        if (!shown) {
            shown = true;
            ShowWindow(dialog, SW_SHOWNORMAL);
            UpdateWindow(dialog);
        } else if (owner && IsWindow(owner)) {
            SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, dialog);
        }
    };
    if (!done() && RunModalLoop(done, keyboard, idle) == ModalEnd::Quit) {
        // The program is quitting: the quit is left for its own loop, and the dialog gives no
        // answer, so nothing is done on its behalf.
        if ((d = FindDialog(dialog)) != nullptr) d->result = 0;
    }
    int result = 0;
    if ((d = FindDialog(dialog)) != nullptr) {
        result = d->result;
        if (!d->ended) EndDialog(dialog, 0);
        DestroyWindow(dialog);
    } else if (reenableOwner && IsWindow(owner) && !IsWindowEnabled(owner)) {
        // Destroyed without EndDialog: the owner is given back its input all the same, rather than
        // left disabled for the rest of the run.
        EnableWindow(owner, TRUE);
    }
    return result;
}

}  // namespace user

void EndDialog(HWND dialog, int result) {
    user::DialogState* d = user::FindDialog(dialog);
    if (!d || d->ended) return;
    d->ended = true;
    d->result = result;
    HWND owner = d->owner;
    if (owner && d->reenableOwner) EnableWindow(owner, TRUE);
    if (user::IsInDialog(dialog, GetFocus())) SetFocus(0);
    ShowWindow(dialog, SW_HIDE);
    if (owner && IsWindow(owner) && user::ActiveWindow() != owner) user::ActivateWindow(owner);
}
