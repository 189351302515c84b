// command_ids.h: the menu commands, carried in wParam of WM_COMMAND.
#pragma once

constexpr int IDM_EXIT = 100;
constexpr int IDM_NEW = 101;
constexpr int IDM_RESTART = 102;
constexpr int IDM_ABOUT = 103;
constexpr int IDM_HELP = 104;
constexpr int IDM_UNDO = 105;
constexpr int IDM_SAVE = 106;
constexpr int IDM_LOAD = 107;
constexpr int IDM_VARIATIONS = 108;
constexpr int IDM_REDO = 109;
