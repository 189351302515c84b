// program_resources.h: the tables that make up the program's resources, and the one table the
// stand-in reads.
#pragma once

#include "platform/win.h"

extern const MENUITEMTEMPLATE mainMenuTemplate[];
extern const DWORD mainMenuTemplateSize;
extern const MENUITEMTEMPLATE extrasMenuTemplate[];
extern const DWORD extrasMenuTemplateSize;
extern const DLGTEMPLATE variationsDialogTemplate;
extern const DLGTEMPLATE aboutDialogTemplate;
extern const DLGTEMPLATE noticeDialogTemplate;
extern const DLGTEMPLATE nameDialogTemplate;
extern const DLGTEMPLATE dealNumberDialogTemplate;
extern const DLGTEMPLATE statisticsDialogTemplate;
extern const DLGTEMPLATE resetDialogTemplate;
extern const char helpText[];
extern const DWORD helpTextSize;
// The help of extras mode: the whole help with extras mode's section before the credits.
const char* ExtrasHelpText(DWORD* size);
