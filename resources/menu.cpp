// menu.cpp: the main window's menu bar, MAINMENU.
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

// The Game and Information pop-ups; Restart, Undo and Redo start greyed and are enabled as the game
// goes on. There is no accelerator table: commands come from the menu alone.
const MENUITEMTEMPLATE mainMenuTemplate[] = {
    {MF_POPUP, 0, "&Game"},
    {MF_ENABLED, IDM_NEW, "&New"},
    {MF_GRAYED, IDM_RESTART, "&Restart"},
    {MF_ENABLED, IDM_SAVE, "&Save"},
    {MF_ENABLED, IDM_LOAD, "&Load"},
    {MF_ENABLED, IDM_VARIATIONS, "&Variations"},
    {0, 0, ""},
    {MF_GRAYED, IDM_UNDO, "&Undo"},
    {MF_GRAYED, IDM_REDO, "re&Do"},
    {0, 0, ""},
    {MF_END, IDM_EXIT, "&Exit"},
    {MF_POPUP | MF_END, 0, "&Information"},
    {MF_ENABLED, IDM_HELP, "&Help"},
    {MF_END, IDM_ABOUT, "&About"},
};
const DWORD mainMenuTemplateSize = sizeof(mainMenuTemplate);
