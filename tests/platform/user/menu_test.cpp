// menu_test.cpp: the menu bar and its pop-ups by mouse and by keyboard, a greyed item, the loop's
// messages, EnableMenuItem, and a picture of an open menu.
#include <algorithm>
#include <filesystem>

#include "platform/gdi/gdi_internal.h"
#include "platform/inspect.h"
#include "platform/user/menu_layout.h"
#include "platform/user/window_internal.h"
#include "tests/platform/user/user_fixture.h"

namespace usertest {
namespace {

using Menus = UserTest;
using host::EventKind;

// Short name for the tables: the menu loop runs inside DefWindowProc, so what it sends is logged
// as How::Default.
constexpr How D = How::Default;

// The screen point of item `item` in the pop-up of bar item `bar`, where item -1 means the bar
// item itself. A failed lookup is reported but does not stop the test.
POINT MenuPoint(HWND h, int bar, int item) {
    POINT p{};
    EXPECT_TRUE(inspect::MenuItemPoint(h, bar, item, &p));
    return p;
}

// The open pop-up menu window, 0 when none.
HWND OpenPopup() {
    for (const auto& w : inspect::Windows())
        if (w.className == "popupmenu") return w.hwnd;
    return 0;
}

// The value -99 means that no pop-up is open, which keeps it apart from the -1 of an open pop-up
// with no item highlighted.
int Highlighted() {
    HWND popup = OpenPopup();
    return popup ? user::PopupHighlight(popup) : -99;
}

// The menu messages the window got, in order.
std::vector<Logged> MenuMessages(HWND h) {
    static const std::vector<UINT> kept = {WM_NCLBUTTONDOWN, WM_SYSCOMMAND,    WM_ENTERMENULOOP,
                                           WM_INITMENU,      WM_INITMENUPOPUP, WM_MENUSELECT,
                                           WM_EXITMENULOOP,  WM_COMMAND};
    std::vector<Logged> out;
    for (const Logged& l : Log())
        if (l.hwnd == h && std::find(kept.begin(), kept.end(), l.message) != kept.end())
            out.push_back(l);
    return out;
}

static const std::vector<Expected> ChoosingNewWithTheMouseAfterTheGreyedOpen = {
    {WM_NCLBUTTONDOWN, How::Posted, true, HTMENU},
    {WM_SYSCOMMAND, D, true, SC_MOUSEMENU | HTMENU},
    {WM_ENTERMENULOOP, D},
    {WM_INITMENU, D},
    {WM_MENUSELECT, D},  // the File item on the bar
    {WM_INITMENUPOPUP, D},
    {WM_MENUSELECT, D, true, ID_OPEN},
    {WM_MENUSELECT, D, true, ID_NEW},
    {WM_MENUSELECT, D, true, 0},  // the menu closes
    {WM_EXITMENULOOP, D},
    {WM_COMMAND, How::Posted, true, ID_NEW},
};

TEST_F(Menus, TheMouseChoosesAnEnabledItemAndAGreyedOneDoesNothing) {
    HWND h = MakeShownWindow(MENU_CLASS);
    bool openAfterGreyed = false;
    int enterIdle = 0;
    // Only counts: the empty answer leaves the message to DefWindowProc, without which the menu
    // loop would not run.
    SetHandler([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_ENTERIDLE) ++enterIdle;
        return std::nullopt;
    });
    // The menu loop does not return until the menu is closed, so what is true of an open menu has
    // to be looked at from within a script step. Each step sees the effect of the input queued by
    // the step before.
    PlayScript({
        [&] { QueueMouseAtScreen(EventKind::ButtonDown, MenuPoint(h, 0, -1)); },
        [&] {
            QueueMouseAtScreen(EventKind::MouseMove, MenuPoint(h, 0, 1));
            QueueMouseAtScreen(EventKind::ButtonUp, MenuPoint(h, 0, 1));  // on the greyed Open
        },
        [&] {
            // Noted here and checked after the script, because choosing New in this same step
            // closes the pop-up.
            openAfterGreyed = OpenPopup() != 0;
            QueueMouseAtScreen(EventKind::ButtonDown, MenuPoint(h, 0, 0));
            QueueMouseAtScreen(EventKind::ButtonUp, MenuPoint(h, 0, 0));
        },
    });
    EXPECT_TRUE(openAfterGreyed);
    EXPECT_EQ(OpenPopup(), 0);
    EXPECT_TRUE(SequenceIs(MenuMessages(h), ChoosingNewWithTheMouseAfterTheGreyedOpen));
    // Just more than none: the exact number depends on the loop's waits and is no part of what is
    // promised.
    EXPECT_GT(enterIdle, 0);
}

// What inspection tells of an open pop-up: its items in order, each where pointing at it lands,
// and the highlight as the pointer moves; menu paths are found without regard to case.
TEST_F(Menus, InspectionShowsTheOpenPopupsItemsWhereTheyLieAndItsHighlight) {
    HWND h = MakeShownWindow(MENU_CLASS);
    std::vector<inspect::MenuItemInfo> items;
    std::vector<int> highlights;
    auto popupInfo = [] {
        for (const inspect::WindowInfo& w : inspect::Windows())
            if (w.className == "popupmenu") return w;
        return inspect::WindowInfo{};
    };
    PlayScript({
        [&] { QueueMouseAtScreen(EventKind::ButtonDown, MenuPoint(h, 0, -1)); },
        [&] {
            EXPECT_TRUE(inspect::MenuLoopActive());
            inspect::WindowInfo popup = popupInfo();
            items = popup.popupItems;
            highlights.push_back(popup.popupHighlight);
            QueueMouseAtScreen(EventKind::MouseMove, MenuPoint(h, 0, 3));
        },
        [&] {
            highlights.push_back(popupInfo().popupHighlight);
            QueueKeyPress(VK_ESCAPE);
            QueueKeyPress(VK_ESCAPE);
        },
    });
    EXPECT_FALSE(inspect::MenuLoopActive());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "&New");
    EXPECT_EQ(items[0].id, static_cast<int>(ID_NEW));
    EXPECT_TRUE(items[1].greyed);
    EXPECT_TRUE(items[2].separator);
    for (int i : {0, 1, 3}) {
        POINT p = MenuPoint(h, 0, i);
        const RECT& r = items[static_cast<size_t>(i)].screen;
        EXPECT_TRUE(p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
            << "item " << i;
    }
    EXPECT_EQ(highlights, (std::vector<int>{-1, 3}));

    int bar = -9, item = -9;
    EXPECT_TRUE(inspect::FindMenuPath(h, "file", "EXIT", &bar, &item));
    EXPECT_EQ(bar, 0);
    EXPECT_EQ(item, 3);
    EXPECT_TRUE(inspect::FindMenuPath(h, "Help", "", &bar, &item));
    EXPECT_EQ(bar, 1);
    EXPECT_EQ(item, -1);
    EXPECT_FALSE(inspect::FindMenuPath(h, "File", "Save", &bar, &item));
    EXPECT_FALSE(inspect::FindMenuPath(h, "Edit", "", &bar, &item));
}

// A press away from the menu closes it and goes no further: no command comes, and the window under
// the pointer does not get the press either.
TEST_F(Menus, AClickOutsideEndsTheLoopWithoutACommand) {
    HWND h = MakeShownWindow(MENU_CLASS);
    PlayScript({
        [&] {
            QueueMouseAtScreen(EventKind::ButtonDown, MenuPoint(h, 1, -1));
            QueueMouseAtScreen(EventKind::ButtonUp, MenuPoint(h, 1, -1));  // on the bar: stays open
        },
        [&] {
            EXPECT_NE(OpenPopup(), 0);
            POINT far;
            inspect::ClientToScreenPoint(h, POINT{150, 120}, &far);
            QueueMouseAtScreen(EventKind::ButtonDown, far);
            QueueMouseAtScreen(EventKind::ButtonUp, far);
        },
    });
    EXPECT_EQ(OpenPopup(), 0);
    for (const Logged& l : Log()) {
        EXPECT_NE(l.message, static_cast<UINT>(WM_COMMAND));
        // Only the main window is checked for the press, while WM_COMMAND above must not have
        // reached any window.
        if (l.hwnd == h) {
            EXPECT_NE(l.message, static_cast<UINT>(WM_LBUTTONDOWN));  // the click was used up
        }
    }
}

TEST_F(Menus, TheKeyboardWalksTheBarAndThePopupSkippingSeparators) {
    HWND h = MakeShownWindow(MENU_CLASS);
    SetFocus(h);
    user::Window* w = user::WindowFromHandle(h);
    std::vector<int> highlights;
    auto note = [&] { highlights.push_back(Highlighted()); };
    host::SurfaceId fileSurface = 0;
    PlayScript({
        [&] {
            QueueKey(VK_MENU, host::MOD_ALT);
            QueueKeyPress(VK_MENU);  // Alt alone: the first bar item lights, nothing drops down
        },
        [&] {
            EXPECT_EQ(user::HighlightedBarItem(*w), 0);
            EXPECT_EQ(OpenPopup(), 0);
            QueueKeyPress(VK_DOWN);
        },
        [&] {
            note();
            fileSurface = SurfaceOf(OpenPopup());
            QueueKeyPress(VK_DOWN);
        },
        [&] {
            note();
            QueueKeyPress(VK_RETURN);
        },  // on the greyed Open: nothing
        [&] {
            note();
            QueueKeyPress(VK_DOWN);
        },  // over the separator to Exit
        [&] {
            note();
            QueueKeyPress(VK_DOWN);
        },  // wraps to New
        [&] {
            note();
            QueueKeyPress(VK_UP);
        },  // back round to Exit
        [&] {
            note();
            QueueKeyPress(VK_RIGHT);
        },  // the Help pop-up
        [&] {
            EXPECT_EQ(user::HighlightedBarItem(*w), 1);
            note();
            // The File pop-up's host window, kept when it closed, shows the Help pop-up.
            EXPECT_EQ(SurfaceOf(OpenPopup()), fileSurface);
            EXPECT_EQ(OnScreen(OpenPopup()).pixels, Frame(OpenPopup()).pixels);
            QueueKeyPress(VK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(OpenPopup(), 0);  // the pop-up closed, the bar still lit
            EXPECT_EQ(user::HighlightedBarItem(*w), 1);
            int shown = 0;
            for (const auto& surface : host::headless::Surfaces())
                shown += surface.visible;
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(host::headless::Surfaces().size(), 2u) << "the pop-up's host window is kept";
            QueueKeyPress(VK_ESCAPE);
        },
        [&] { EXPECT_FALSE(user::MenuLoopActive()); },
    });
    EXPECT_EQ(highlights, (std::vector<int>{0, 1, 1, 3, 0, 3, 0}));
    for (const Logged& l : Log())
        EXPECT_NE(l.message, static_cast<UINT>(WM_COMMAND));
}

// Alt pressed in another window (a dialog that then closes) and let go in the main window is no Alt
// pressed alone there: the bar stays unlit and the next click reaches the window.
TEST_F(Menus, AltPressedInAWindowThatClosesAndLetGoInAnotherOpensNoMenu) {
    HWND h = MakeShownWindow(MENU_CLASS);
    HWND dialog = MakeWindow(PLAIN_CLASS, WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 120, 80);
    SetFocus(dialog);
    user::Window* w = user::WindowFromHandle(h);
    PlayScript({
        [&] { QueueKey(VK_MENU, host::MOD_ALT); },
        [&] {
            DestroyWindow(dialog);
            SetFocus(h);
            ClearLog();
            host::Event up;
            up.kind = host::EventKind::KeyUp;
            up.vk = VK_MENU;
            host::headless::QueueEvent(up);
        },
        [&] {
            EXPECT_FALSE(user::MenuLoopActive());
            EXPECT_EQ(user::HighlightedBarItem(*w), -1);
            QueueMouse(EventKind::ButtonDown, h, POINT{20, 20});
            QueueMouse(EventKind::ButtonUp, h, POINT{20, 20});
        },
    });
    bool clicked = false;
    for (const Logged& l : Log())
        clicked = clicked || (l.hwnd == h && l.message == WM_LBUTTONDOWN);
    EXPECT_TRUE(clicked) << "the click after Alt went to the menu";
}

// A letter with one match acts at once. On an enabled item it chooses, while on a greyed one it
// only moves the highlight, and the menu stays open for the next key.
TEST_F(Menus, AltAndAMnemonicOpenAPopupAndALetterChooses) {
    HWND h = MakeShownWindow(MENU_CLASS);
    SetFocus(h);
    PlayScript({
        [&] { QueueKeyPress('F', host::MOD_ALT); },
        [&] {
            EXPECT_NE(OpenPopup(), 0);
            EXPECT_EQ(Highlighted(), 0);
            QueueKeyPress('O');  // greyed: highlighted, not chosen
        },
        [&] {
            EXPECT_EQ(Highlighted(), 1);
            QueueKeyPress('X');
        },
    });
    // Collected over all windows, so a second command sent to the wrong place would be counted
    // too.
    std::vector<Logged> commands;
    for (const Logged& l : Log())
        if (l.message == WM_COMMAND) commands.push_back(l);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, ID_EXIT);
    // Zero marks a command that came from a menu, since a control would put its window handle
    // here.
    EXPECT_EQ(commands[0].lParam, 0);
    EXPECT_EQ(commands[0].how, How::Posted);
}

TEST_F(Menus, EnableMenuItemAnswersThePreviousStateAndFindsItemsInPopups) {
    HWND h = MakeWindow(MENU_CLASS);
    HMENU menu = GetMenu(h);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(EnableMenuItem(menu, ID_OPEN, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, ID_OPEN, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, ID_ABOUT, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(EnableMenuItem(menu, 1, MF_BYPOSITION | MF_GRAYED),
              MF_ENABLED);  // the Help pop-up item
    EXPECT_EQ(EnableMenuItem(menu, 5, MF_BYPOSITION | MF_GRAYED), -1);
    auto windows = inspect::Windows();
    ASSERT_EQ(windows[0].menu.size(), 2u);
    EXPECT_EQ(windows[0].menu[0].text, "&File");
    ASSERT_EQ(windows[0].menu[0].items.size(), 4u);
    EXPECT_TRUE(windows[0].menu[0].items[1].greyed);
    EXPECT_TRUE(windows[0].menu[0].items[2].separator);
    EXPECT_TRUE(windows[0].menu[1].greyed);
    int menus = inspect::Resources().menus;
    DestroyWindow(h);
    EXPECT_EQ(inspect::Resources().menus, menus - 3);  // the bar and its two pop-ups
}

TEST_F(Menus, CheckMarksAndStatesAreReadAndSetByCommandOrPosition) {
    HWND h = MakeWindow(MENU_CLASS);
    HMENU menu = GetMenu(h);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(GetMenuState(menu, ID_OPEN, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(menu, ID_NEW, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(menu, ID_NEW, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, ID_NEW, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu, ID_NEW, MF_BYCOMMAND), MF_ENABLED);
    // A state and a check mark are kept apart.
    CheckMenuItem(menu, ID_OPEN, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu, ID_OPEN, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);
    EXPECT_TRUE(inspect::Windows()[0].menu[0].items[1].checked);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), MF_POPUP);
    EXPECT_EQ(GetMenuState(menu, 999, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(-1));
    DestroyWindow(h);
}

TEST_F(Menus, AWindowTakesAnotherMenuAndTheOldOneIsFreedByItsOwner) {
    HWND h = MakeWindow(MENU_CLASS);
    HMENU first = GetMenu(h);
    int menus = inspect::Resources().menus;
    HMENU second = LoadMenu(0, "TestMenu");
    ASSERT_NE(second, 0);
    EXPECT_EQ(inspect::Resources().menus, menus + 3);
    EXPECT_EQ(LoadMenu(0, "NoSuchMenu"), 0);
    RECT clientBefore;
    GetClientRect(h, &clientBefore);
    EXPECT_TRUE(SetMenu(h, second));
    EXPECT_EQ(GetMenu(h), second);
    // A menu in another's place leaves the client area as it was.
    RECT clientAfter;
    GetClientRect(h, &clientAfter);
    EXPECT_EQ(clientAfter.bottom, clientBefore.bottom);
    EXPECT_FALSE(DestroyMenu(second));  // the window holds it
    EXPECT_TRUE(DestroyMenu(first));
    EXPECT_FALSE(DestroyMenu(first));
    EXPECT_FALSE(SetMenu(h, first));  // no longer a menu
    DestroyWindow(h);
    EXPECT_EQ(inspect::Resources().menus, menus - 3);
}

// Copies what the host shows of a surface into `picture` at its place on the screen.
void Compose(gdi::Surface& picture, POINT pictureOrigin, host::SurfaceId id) {
    host::headless::SurfaceInfo info;
    const gdi::Surface* shown = host::headless::OnScreen(id);
    // A surface with nothing to show is skipped, and the picture keeps its background there.
    if (!shown || !host::headless::FindSurface(id, &info)) return;
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x) {
            // Goes from the surface to the screen and on to the picture: with the surface at 50,80
            // and the picture's origin at 40,30, its pixel 0,0 lands at 10,50. Pixels that fall
            // outside the picture are dropped.
            int px = info.x - pictureOrigin.x + x, py = info.y - pictureOrigin.y + y;
            if (picture.contains(px, py)) picture.at(px, py) = shown->at(x, y);
        }
}

TEST_F(Menus, AnOpenMenuWithItsGreyedItemHighlightedIsDrawnAsExpected) {
    HWND h = MakeShownWindow(MENU_CLASS);
    MoveWindow(h, 40, 30, 260, 170, TRUE);
    std::string picturePath = std::string(MORVAINE_SOURCE_DIR) + "/docs/pictures/menu-open.png";
    uint32_t greyText = gdi::PixelFromColorref(GetSysColor(COLOR_GRAYTEXT));
    uint32_t highlight = gdi::PixelFromColorref(GetSysColor(COLOR_HIGHLIGHT));
    int greyOnHighlight = 0;
    PlayScript({
        [&] { QueueMouseAtScreen(EventKind::ButtonDown, MenuPoint(h, 0, -1)); },
        [&] { QueueMouseAtScreen(EventKind::MouseMove, MenuPoint(h, 0, 1)); },
        [&] {
            HWND popup = OpenPopup();
            ASSERT_NE(popup, 0);
            EXPECT_EQ(Highlighted(), 1);
            // The greyed item's text is grey on the highlight bar.
            {
                user::PopupLayout l = user::LayoutPopup(user::PopupMenuOf(popup));
                const gdi::Surface* shown = host::headless::OnScreen(SurfaceOf(popup));
                ASSERT_NE(shown, nullptr);
                const RECT& r = l.items[1];
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x) {
                        EXPECT_TRUE(shown->at(x, y) == highlight || shown->at(x, y) == greyText)
                            << x << "," << y;
                        greyOnHighlight += shown->at(x, y) == greyText;
                    }
            }
            host::headless::SurfaceInfo mainInfo, popupInfo;
            host::headless::FindSurface(SurfaceOf(h), &mainInfo);
            host::headless::FindSurface(SurfaceOf(popup), &popupInfo);
            POINT origin{mainInfo.x, mainInfo.y};
            int right = std::max(mainInfo.x + mainInfo.width, popupInfo.x + popupInfo.width);
            int bottom = std::max(mainInfo.y + mainInfo.height, popupInfo.y + popupInfo.height);
            gdi::Surface picture(right - origin.x, bottom - origin.y, 0x808080);
            Compose(picture, origin, SurfaceOf(h));
            Compose(picture, origin, SurfaceOf(popup));
            std::filesystem::create_directories(std::filesystem::path(picturePath).parent_path());
            std::string error;
            EXPECT_TRUE(host::headless::WriteSurfacePng(picture, nullptr, picturePath, &error))
                << error;
            QueueMouseAtScreen(EventKind::ButtonUp, MenuPoint(h, 0, 1));
            QueueKeyPress(VK_ESCAPE);
            QueueKeyPress(VK_ESCAPE);
        },
    });
    EXPECT_GT(greyOnHighlight, 10);
    EXPECT_TRUE(std::filesystem::exists(picturePath));
}

}  // namespace
}  // namespace usertest

namespace usertest {
namespace {

TEST_F(Menus, F10AloneLightsTheBarAndDrawMenuBarShowsNewStates) {
    HWND h = MakeShownWindow(MENU_CLASS);
    SetFocus(h);
    user::Window* w = user::WindowFromHandle(h);
    PlayScript({
        [&] { QueueKeyPress(VK_F10); },
        [&] {
            EXPECT_EQ(user::HighlightedBarItem(*w), 0);
            QueueKeyPress(VK_ESCAPE);
        },
    });
    EXPECT_FALSE(user::MenuLoopActive());
    std::vector<RECT> items = user::MenuBarItemRects(*w);
    ASSERT_EQ(items.size(), 2u);
    uint32_t grey = gdi::PixelFromColorref(GetSysColor(COLOR_GRAYTEXT));
    auto greyPixels = [&] {
        int n = 0;
        RECT r = items[1];
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += Frame(h).at(x - w->frameRect.left, y - w->frameRect.top) == grey;
        return n;
    };
    EXPECT_EQ(greyPixels(), 0);
    EnableMenuItem(GetMenu(h), 1, MF_BYPOSITION | MF_GRAYED);
    EXPECT_EQ(greyPixels(), 0);  // not shown until the bar is drawn again
    DrawMenuBar(h);
    EXPECT_GT(greyPixels(), 10);
}

}  // namespace
}  // namespace usertest
