// extras_menu.cpp: the main window's menu bar in extras mode, EXTRASMENU: the Game and Information
// pop-ups with their shortcut keys shown after a tab, and the Extras pop-up after them.
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

// The items and their states are those of MAINMENU; only the texts add the keys.
const MENUITEMTEMPLATE extrasMenuTemplate[] = {
    {MF_POPUP, 0, "&Game"},
    {MF_ENABLED, IDM_NEW, "&New\tF2"},
    {MF_GRAYED, IDM_RESTART, "&Restart"},
    {MF_ENABLED, IDM_SAVE, "&Save"},
    {MF_ENABLED, IDM_LOAD, "&Load"},
    {MF_ENABLED, IDM_VARIATIONS, "&Variations"},
    {0, 0, ""},
    {MF_GRAYED, IDM_UNDO, "&Undo\tCtrl+Z"},
    {MF_GRAYED, IDM_REDO, "re&Do\tCtrl+Y"},
    {0, 0, ""},
    {MF_END, IDM_EXIT, "&Exit"},
    {MF_POPUP, 0, "&Information"},
    {MF_ENABLED, IDM_HELP, "&Help\tF1"},
    {MF_END, IDM_ABOUT, "&About"},
    {MF_POPUP | MF_END, 0, "E&xtras"},
    {MF_ENABLED, IDM_DEAL_NUMBER, "Deal &Game Number..."},
    {MF_ENABLED, IDM_DEAL_WINNABLE, "Deal &Winnable Games Only"},
    {0, 0, ""},
    {MF_ENABLED, IDM_STATISTICS, "&Statistics..."},
    {0, 0, ""},
    {MF_ENABLED, IDM_HINT, "&Hint\tH"},
    {MF_ENABLED, IDM_UNDO_TO_WINNABLE, "&Undo to Winnable"},
    {MF_ENABLED, IDM_SAFE_CARDS_HOME, "Send Sa&fe Cards Home"},
    {0, 0, ""},
    {MF_END, IDM_CLASSIC_MODE, "&Classic Mode"},
};
const DWORD extrasMenuTemplateSize = sizeof(extrasMenuTemplate);
