// button.h: the BUTTON class: push buttons, default push buttons and check boxes.
#pragma once

#include "platform/win.h"

namespace user {

// Gives a push button the default button's look (second outline, DLGC_DEFPUSHBUTTON) or takes it
// away; the dialog manager calls it as the focus moves. Other buttons are left alone.
void SetButtonDefault(HWND button, BOOL isDefault);

// Clicks a button as a mouse click over it would: an automatic check box toggles, then the parent
// gets BN_CLICKED. Used for a check box's mnemonic.
void ClickButton(HWND button);

}  // namespace user
