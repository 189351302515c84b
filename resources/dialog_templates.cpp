// dialog_templates.cpp: the program's dialog templates, in dialog units of the 8-point "Helv".
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
constexpr DWORD CONTROL = WS_CHILD | WS_VISIBLE;

// No button is the default one and Cancel is no IDCANCEL: on purpose, Return and Escape do nothing
// in the Variations dialog.
const DLGITEMTEMPLATE variationItems[] = {
    {6, 6, 100, 12, IDC_REUSE_ONCE, CONTROL | WS_TABSTOP | BS_AUTOCHECKBOX, "BUTTON",
     "Allow deck reuse once"},
    {6, 26, 100, 12, IDC_FROM_FOUNDATION, CONTROL | WS_TABSTOP | BS_AUTOCHECKBOX, "BUTTON",
     "Use from upper deck"},
    {4, 66, 36, 14, IDC_VARIATIONS_NEW, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&New"},
    {44, 66, 36, 14, IDC_VARIATIONS_RESTART, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON",
     "&Restart"},
    {84, 66, 36, 14, IDC_VARIATIONS_CANCEL, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON",
     "&Cancel"},
};

const DLGITEMTEMPLATE aboutItems[] = {
    {4, 4, 32, 32, IDC_NONE, CONTROL | SS_ICON, "STATIC", "morvaine"},
    {28, 8, 120, 10, IDC_NONE, CONTROL | SS_LEFT, "STATIC", "Morvaine 1.0 for Windows"},
    {4, 32, 146, 10, IDC_NONE, CONTROL | SS_CENTER, "STATIC",
     "Copyright 2026 the Morvaine developers"},
    {4, 46, 146, 10, IDC_NONE, CONTROL | SS_CENTER, "STATIC",
     "Some rights reserved: GNU GPL v3 or later"},
    {118, 60, 32, 14, IDC_DIALOG_OK, CONTROL | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "&OK"},
};

// The notice lines' own texts are never shown: the dialog rebuilds each line when it starts.
const DLGITEMTEMPLATE noticeItems[] = {
    {8, 10, 270, 10, IDC_NOTICE_FIRST_LINE, CONTROL | SS_LEFT, "STATIC", ""},
    {8, 21, 270, 10, IDC_NOTICE_FIRST_LINE + 1, CONTROL | SS_LEFT, "STATIC", ""},
    {8, 32, 270, 10, IDC_NOTICE_FIRST_LINE + 2, CONTROL | SS_LEFT, "STATIC", ""},
    {8, 43, 270, 10, IDC_NOTICE_FIRST_LINE + 3, CONTROL | SS_LEFT, "STATIC", ""},
    {8, 65, 270, 10, IDC_NOTICE_FIRST_LINE + 4, CONTROL | SS_LEFT, "STATIC", ""},
    {8, 76, 270, 10, IDC_NOTICE_FIRST_LINE + 5, CONTROL | SS_LEFT, "STATIC", ""},
    {8, 87, 270, 10, IDC_NOTICE_FIRST_LINE + 6, CONTROL | SS_LEFT, "STATIC", ""},
    {108, 98, 100, 10, IDC_NOTICE_FIRST_LINE + 7, CONTROL | SS_LEFT, "STATIC", ""},
    {108, 109, 100, 10, IDC_NOTICE_FIRST_LINE + 8, CONTROL | SS_LEFT, "STATIC", ""},
    {108, 120, 100, 10, IDC_NOTICE_FIRST_LINE + 9, CONTROL | SS_LEFT, "STATIC", ""},
    {120, 152, 40, 14, IDC_DIALOG_OK, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&OK"},
};

// Neither button is the default one, so Return and Escape do nothing in the file name dialog.
const DLGITEMTEMPLATE nameItems[] = {
    {4, 6, 34, 10, IDC_NONE, CONTROL | SS_LEFT | WS_GROUP, "STATIC", "File Name"},
    {42, 4, 54, 12, IDC_FILE_NAME, CONTROL | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "EDIT", ""},
    {4, 42, 40, 14, IDC_FILE_OK, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&OK"},
    {48, 42, 40, 14, IDC_FILE_CANCEL, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&Cancel"},
};

// Extras mode's chosen game: OK is the default button, so Return presses it, and Cancel is
// IDCANCEL, so Escape does.
const DLGITEMTEMPLATE dealNumberItems[] = {
    {6, 8, 96, 10, IDC_NONE, CONTROL | SS_LEFT | WS_GROUP, "STATIC", "Game &number (0 to 65535):"},
    {104, 6, 30, 12, IDC_GAME_NUMBER, CONTROL | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "EDIT",
     ""},
    {30, 28, 40, 14, IDOK, CONTROL | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "OK"},
    {76, 28, 40, 14, IDCANCEL, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "Cancel"},
};

template <int N>
constexpr int Count(const DLGITEMTEMPLATE (&)[N]) {
    return N;
}

}  // namespace

const DLGTEMPLATE variationsDialogTemplate = {
    DIALOG_STYLE,         0, 0, 140, 86, "Game Variations", 8, "Helv", variationItems,
    Count(variationItems)};
const DLGTEMPLATE aboutDialogTemplate = {
    DIALOG_STYLE, 108, 90, 154, 78, "About Morvaine", 8, "Helv", aboutItems, Count(aboutItems)};
const DLGTEMPLATE noticeDialogTemplate = {
    DIALOG_STYLE, 0, 0, 280, 170, "FREEWARE NOTICE", 8, "Helv", noticeItems, Count(noticeItems)};
const DLGTEMPLATE nameDialogTemplate = {DIALOG_STYLE, 108, 90,     154,       60,
                                        "",           8,   "Helv", nameItems, Count(nameItems)};
const DLGTEMPLATE dealNumberDialogTemplate = {
    DIALOG_STYLE,          0, 0, 142, 48, "Deal Game Number", 8, "Helv", dealNumberItems,
    Count(dealNumberItems)};
