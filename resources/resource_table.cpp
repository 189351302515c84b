// resource_table.cpp: every resource of the program in one table: the pictures made at build
// time, the menu, the dialogs and the help text.
#include <vector>

#include "resources/pictures.h"
#include "resources/program_resources.h"

namespace {

std::vector<RESOURCEENTRY> BuildTable() {
    std::vector<RESOURCEENTRY> table(pictureResources, pictureResources + pictureResourceCount);
    table.push_back({RT_MENU, "MAINMENU", mainMenuTemplate, mainMenuTemplateSize});
    table.push_back({RT_MENU, "EXTRASMENU", extrasMenuTemplate, extrasMenuTemplateSize});
    table.push_back({RT_DIALOG, "OPTIONDLG", &variationsDialogTemplate, sizeof(DLGTEMPLATE)});
    table.push_back({RT_DIALOG, "ABOUTDLG", &aboutDialogTemplate, sizeof(DLGTEMPLATE)});
    table.push_back({RT_DIALOG, "FREEMSGDLG", &noticeDialogTemplate, sizeof(DLGTEMPLATE)});
    table.push_back({RT_DIALOG, "NAMEDLG", &nameDialogTemplate, sizeof(DLGTEMPLATE)});
    table.push_back({RT_DIALOG, "DEALNUMDLG", &dealNumberDialogTemplate, sizeof(DLGTEMPLATE)});
    table.push_back({RT_DIALOG, "STATSDLG", &statisticsDialogTemplate, sizeof(DLGTEMPLATE)});
    table.push_back({RT_DIALOG, "RESETDLG", &resetDialogTemplate, sizeof(DLGTEMPLATE)});
    table.push_back({RT_HELPTEXT, "MORVAINE.HLP", helpText, helpTextSize});
    DWORD extrasHelpSize = 0;
    const char* extrasHelp = ExtrasHelpText(&extrasHelpSize);
    table.push_back({RT_HELPTEXT, "EXTRAS.HLP", extrasHelp, extrasHelpSize});
    return table;
}

const std::vector<RESOURCEENTRY> allResources = BuildTable();

}  // namespace

const RESOURCETABLE programResources = {allResources.data(), static_cast<int>(allResources.size())};
