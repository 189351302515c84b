// test_resources.cpp: the resources the window manager's tests give their program: one menu.
#include "tests/platform/user/user_fixture.h"

namespace {

const MENUITEMTEMPLATE testMenu[] = {
    {MF_POPUP, 0, "&File"},
    {MF_ENABLED, usertest::ID_NEW, "&New"},
    {MF_GRAYED, usertest::ID_OPEN, "&Open"},
    {0, 0, ""},
    {MF_END, usertest::ID_EXIT, "E&xit"},
    {MF_POPUP | MF_END, 0, "&Help"},
    {MF_END, usertest::ID_ABOUT, "&About"},
};

const RESOURCEENTRY entries[] = {
    {RT_MENU, "TESTMENU", testMenu, sizeof testMenu},
};

}  // namespace

const RESOURCETABLE programResources = {entries, 1};
