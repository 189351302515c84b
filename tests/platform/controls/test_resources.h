// test_resources.h: the identifiers of the controls in the tests' dialog templates.
#pragma once

#include "platform/win.h"

// FORMDLG: a label, an edit box, two check boxes, push buttons (one disabled, one hidden), and
// OK (the default push button) and Cancel.
constexpr int ID_LABEL = 10;
constexpr int ID_NAME = 11;
constexpr int ID_REUSE = 12;
constexpr int ID_UPPER = 13;
constexpr int ID_GO = 14;
constexpr int ID_DISABLED = 15;
constexpr int ID_HIDDEN = 16;
// PLAINDLG: a label, the name box and two push buttons, none the default.
constexpr int ID_PLAIN_OK = 101;
constexpr int ID_PLAIN_CANCEL = 102;
