// dialog_template.cpp: DialogBox and DialogBoxParam: a dialog built from the program's template.
#include "platform/common/resources.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_units.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

constexpr DWORD BUTTON_TYPE_MASK = 0x000F;
constexpr int DIALOG_FAILED = -1;

// A template the dialog manager can build: sizes not negative, and every control with a class.
bool Usable(const DLGTEMPLATE& t) {
    if (t.cx < 0 || t.cy < 0 || t.itemCount < 0) return false;
    if (t.itemCount > 0 && t.items == nullptr) return false;
    for (int i = 0; i < t.itemCount; ++i) {
        const DLGITEMTEMPLATE& item = t.items[i];
        if (item.className == nullptr || item.cx < 0 || item.cy < 0) return false;
    }
    return true;
}

// Where the template's x, y put the client area: relative to the owner's client area, or to the
// screen when there is no owner.
POINT ClientOrigin(HWND owner) {
    const Window* w = WindowFromHandle(owner);
    return w ? ClientOriginOnScreen(*w) : POINT{0, 0};
}

bool IsDefaultPushButton(const DLGITEMTEMPLATE& item) {
    return platform::NamesEqual(item.className, "BUTTON") &&
           (item.style & BUTTON_TYPE_MASK) == BS_DEFPUSHBUTTON;
}

// Makes the controls in template order. False when one of them cannot be made.
bool CreateItems(HWND dialog, const DLGTEMPLATE& t, const gdi::BaseUnits& base, HFONT font,
                 HINSTANCE instance) {
    DialogState* d = FindDialog(dialog);
    for (int i = 0; i < t.itemCount; ++i) {
        const DLGITEMTEMPLATE& item = t.items[i];
        HWND control =
            CreateWindow(item.className, item.text ? item.text : "", item.style | WS_CHILD,
                         DialogXToPixels(item.x, base), DialogYToPixels(item.y, base),
                         DialogXToPixels(item.cx, base), DialogYToPixels(item.cy, base), dialog,
                         static_cast<HMENU>(item.id), instance, nullptr);
        if (!control) return false;
        AddDialogItem(dialog, control);
        if (font) SendMessage(control, WM_SETFONT, font, FALSE);
        if (d && IsDefaultPushButton(item) && d->currentDefault == 0) {
            d->defaultId = item.id;
            d->currentDefault = control;
        }
    }
    return true;
}

}  // namespace

}  // namespace user

using namespace user;

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogFunc,
                   LPARAM initParam) {
    const RESOURCEENTRY* entry = platform::FindProgramResource(RT_DIALOG, templateName);
    if (!entry || !entry->data || entry->size < sizeof(DLGTEMPLATE) || !dialogFunc)
        return DIALOG_FAILED;
    if (owner && !IsWindow(owner)) return DIALOG_FAILED;
    const DLGTEMPLATE& t = *static_cast<const DLGTEMPLATE*>(entry->data);
    if (!Usable(t)) return DIALOG_FAILED;
    owner = TopLevelOwner(owner);
    // The owner is disabled before the dialog is made.
    bool reenableOwner = DisableOwner(owner);

    // Only the 8-point "Helv" is there to be asked for: every DS_SETFONT template gets it.
    HFONT font = (t.style & DS_SETFONT) ? gdi::DialogFont() : 0;
    gdi::BaseUnits base = gdi::DialogBaseUnits(font ? font : gdi::SystemFont());
    POINT origin = ClientOrigin(owner);
    HWND dialog =
        CreateDialogWindow(DIALOG_CLASS, t.caption, t.style, origin.x + DialogXToPixels(t.x, base),
                           origin.y + DialogYToPixels(t.y, base), DialogXToPixels(t.cx, base),
                           DialogYToPixels(t.cy, base), owner, instance, dialogFunc);
    if (dialog) {
        FindDialog(dialog)->font = font;
        if (font) SendMessage(dialog, WM_SETFONT, font, FALSE);
    }
    if (!IsWindow(dialog) || !CreateItems(dialog, t, base, font, instance)) {
        if (IsWindow(dialog)) DestroyWindow(dialog);
        ReenableOwner(owner, reenableOwner);
        return DIALOG_FAILED;
    }
    return RunModalDialog(dialog, owner, reenableOwner, initParam);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogFunc) {
    return DialogBoxParam(instance, templateName, owner, dialogFunc, 0);
}
