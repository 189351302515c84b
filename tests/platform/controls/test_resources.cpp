// test_resources.cpp: the dialog templates and help text the controls' tests run with.
#include "tests/platform/controls/test_resources.h"

namespace {

// Constant data that answers resource lookups in the controls' tests. Control arrays feed dialog
// templates, templates and a help text feed a list of named entries, and programResources, defined
// last, hands out that list with its length. Each level points at the one before it, so the order
// of definition matters. A new dialog needs its items, a template and an entry before a test can
// open it by name.
constexpr DWORD DIALOG = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
// Visible by default. The hidden button spells out WS_CHILD alone, because CHILD would bring
// WS_VISIBLE back.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;

// Every kind of control, with tab stops that Tab must skip: a disabled and a hidden button.
const DLGITEMTEMPLATE formItems[] = {
    {4, 6, 34, 10, ID_LABEL, CHILD | SS_LEFT | WS_GROUP, "STATIC", "&Name"},
    {42, 4, 60, 12, ID_NAME, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "EDIT",
     "morvsave.000"},
    {6, 22, 100, 12, ID_REUSE, CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, "BUTTON",
     "Allow deck &reuse once"},
    {6, 36, 100, 12, ID_UPPER, CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, "BUTTON",
     "Use from &upper deck"},
    {4, 54, 36, 14, ID_GO, CHILD | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&Go"},
    {44, 54, 36, 14, ID_DISABLED, CHILD | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, "BUTTON",
     "&Off"},
    {84, 54, 36, 14, ID_HIDDEN, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&Hidden"},
    {44, 72, 36, 14, IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "&OK"},
    {84, 72, 36, 14, IDCANCEL, CHILD | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "Cancel"},
};

// Like the program's file name dialog: no default push button, no control with IDOK or IDCANCEL.
const DLGITEMTEMPLATE plainItems[] = {
    {4, 6, 34, 10, ID_LABEL, CHILD | SS_LEFT | WS_GROUP, "STATIC", "File Name"},
    {42, 4, 54, 12, ID_NAME, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "EDIT", ""},
    {4, 42, 40, 14, ID_PLAIN_OK, CHILD | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&OK"},
    {48, 42, 40, 14, ID_PLAIN_CANCEL, CHILD | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&Cancel"},
};

// A control of a class the stand-in does not have: the dialog cannot be made.
const DLGITEMTEMPLATE brokenItems[] = {
    {4, 4, 40, 14, 1, CHILD | WS_TABSTOP, "LISTBOX", ""},
};

// Takes the array by reference so that the compiler deduces its length; the item count then
// follows the table when a row is added. A null pointer does not match, so the templates without
// items write 0 themselves.
template <int N>
constexpr int Count(const DLGITEMTEMPLATE (&)[N]) {
    return N;
}

const DLGTEMPLATE formDialog = {DIALOG, 20, 10,     124,       92,
                                "Form", 8,  "Helv", formItems, Count(formItems)};
const DLGTEMPLATE plainDialog = {DIALOG,  108, 90,     154,        60,
                                 "Plain", 8,   "Helv", plainItems, Count(plainItems)};
const DLGTEMPLATE brokenDialog = {DIALOG,   0, 0,      60,          40,
                                  "Broken", 8, "Helv", brokenItems, Count(brokenItems)};
const DLGTEMPLATE emptyDialog = {DIALOG, 0, 0, 60, 40, "Empty", 8, "Helv", nullptr, 0};
const DLGTEMPLATE offscreenDialog = {DIALOG, 2000, 2000, 100, 50, "Far", 8, "Helv", nullptr, 0};

const char helpText[] =
    "HELP FOR THE TESTS\r\n\r\n"
    "This placeholder stands for the program's own help text. It is long enough to wrap over "
    "several "
    "lines of the help window, so that the window has something to scroll.\r\n\r\n"
    "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n17\r\n1"
    "8\r\n"
    "19\r\n20\r\n21\r\n22\r\n23\r\n24\r\n25\r\n26\r\n27\r\n28\r\n29\r\n30\r\nTHE END";

// A dialog entry's size covers the DLGTEMPLATE alone, since the items are reached through its
// pointer. The help entry is plain bytes.
const RESOURCEENTRY entries[] = {
    {RT_DIALOG, "FORMDLG", &formDialog, sizeof(DLGTEMPLATE)},
    {RT_DIALOG, "PLAINDLG", &plainDialog, sizeof(DLGTEMPLATE)},
    {RT_DIALOG, "BROKENDLG", &brokenDialog, sizeof(DLGTEMPLATE)},
    {RT_DIALOG, "EMPTYDLG", &emptyDialog, sizeof(DLGTEMPLATE)},
    {RT_DIALOG, "FARDLG", &offscreenDialog, sizeof(DLGTEMPLATE)},
    {RT_HELPTEXT, "TESTS.HLP", helpText, sizeof(helpText)},
};

}  // namespace

const RESOURCETABLE programResources = {entries,
                                        static_cast<int>(sizeof(entries) / sizeof(entries[0]))};
