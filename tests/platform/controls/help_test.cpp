// help_test.cpp: WinHelp: the help window opens, comes forward again, scrolls and closes; a help
// file without text says so.
#include "tests/platform/controls/controls_fixture.h"

namespace controls_test {
namespace {

using HelpTest = ControlsTest;

// Opens, reuses, scrolls and closes the help window through WinHelp. The tests find it by its kind
// among the top-level windows, so the size of that list tells whether a call opened, reused or
// closed one. The scroll position is read back after keys and after WM_VSCROLL codes. A missing
// help file brings up a modal message box, which a script has to read and dismiss.
std::vector<HWND> HelpWindows() {
    std::vector<HWND> out;
    for (HWND h : user::TopLevelWindows())
        if (KindOf(h) == "HelpWindow") out.push_back(h);
    return out;
}

TEST_F(HelpTest, IndexOpensOneWindowAndQuitClosesIt) {
    HWND owner = MakeOwner();
    EXPECT_TRUE(WinHelp(owner, "tests.hlp", HELP_INDEX, 0));
    ASSERT_EQ(HelpWindows().size(), 1u);
    HWND help = HelpWindows()[0];
    char title[64];
    GetWindowText(help, title, sizeof title);
    EXPECT_STREQ(title, "tests.hlp");
    EXPECT_TRUE(IsWindowVisible(help));

    // A second request brings the same window forward.
    user::BringToTop(owner);
    EXPECT_TRUE(WinHelp(owner, "TESTS.HLP", HELP_INDEX, 0));
    EXPECT_EQ(HelpWindows().size(), 1u);
    EXPECT_EQ(TopWindow(), help);

    EXPECT_TRUE(WinHelp(owner, "tests.hlp", HELP_QUIT, 0));
    EXPECT_FALSE(IsWindow(help));
    EXPECT_TRUE(HelpWindows().empty());
    EXPECT_TRUE(WinHelp(owner, "tests.hlp", HELP_QUIT, 0));  // nothing open: still fine
}

TEST_F(HelpTest, TheTextScrollsWithTheKeysAndTheScrollBar) {
    EXPECT_TRUE(WinHelp(0, "tests.hlp", HELP_INDEX, 0));
    HWND help = HelpWindows()[0];
    SetFocus(help);
    EXPECT_EQ(GetScrollPos(help, SB_VERT), 0);
    Key(VK_DOWN);
    Pump();
    EXPECT_EQ(GetScrollPos(help, SB_VERT), 1);
    Key(VK_NEXT);
    Pump();
    // A page has to move further than the single line of VK_DOWN; the exact distance is left open.
    EXPECT_GT(GetScrollPos(help, SB_VERT), 2);
    Key(VK_HOME);
    Pump();
    EXPECT_EQ(GetScrollPos(help, SB_VERT), 0);
    // The scroll bar's codes move it the same way.
    SendMessage(help, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(GetScrollPos(help, SB_VERT), 1);
    // In the 16-bit layout the thumb position is the low word of lParam.
    SendMessage(help, WM_VSCROLL, SB_THUMBPOSITION, MAKELONG(5, 0));
    EXPECT_EQ(GetScrollPos(help, SB_VERT), 5);
    SendMessage(help, WM_VSCROLL, SB_BOTTOM, 0);
    // The bottom position is taken from the window itself; one more line down must then leave it
    // unchanged.
    int last = GetScrollPos(help, SB_VERT);
    EXPECT_GT(last, 5);
    SendMessage(help, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(GetScrollPos(help, SB_VERT), last);
    // Quitting needs neither an owner nor a file name.
    WinHelp(0, nullptr, HELP_QUIT, 0);
    EXPECT_TRUE(HelpWindows().empty());
}

TEST_F(HelpTest, AHelpFileWithoutTextSaysSoAndAnswersFalse) {
    std::string kind, text;
    Script script;
    // Queued before WinHelp is called, because that call doesn't return until the box is closed.
    // Return comes last, once the kind and text have been copied out.
    script.then([&] {
        HWND box = TopWindow();
        kind = KindOf(box);
        for (HWND c : user::WindowFromHandle(box)->children)
            if (KindOf(c) == "STATIC") {
                char buffer[128];
                GetWindowText(c, buffer, sizeof buffer);
                text = buffer;
            }
        Key(VK_RETURN);
    });
    EXPECT_FALSE(WinHelp(0, "missing.hlp", HELP_INDEX, 0));
    EXPECT_EQ(kind, "messagebox");
    EXPECT_NE(text.find("missing.hlp"), std::string::npos);
    EXPECT_NE(text.find("not available"), std::string::npos);
    EXPECT_TRUE(HelpWindows().empty());
}

}  // namespace
}  // namespace controls_test
