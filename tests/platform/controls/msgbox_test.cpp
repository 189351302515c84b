// msgbox_test.cpp: MessageBox: its answer to each way of closing it, the owner disabled meanwhile,
// its parts as inspection sees them, and the boxes it cannot make.
#include "tests/platform/controls/controls_fixture.h"

#include "platform/inspect.h"

namespace controls_test {
namespace {

using MessageBoxTest = ControlsTest;

HWND ChildOfKind(HWND parent, const char* kind, int id) {
    const user::Window* w = user::WindowFromHandle(parent);
    if (!w) return 0;
    for (HWND c : w->children)
        if (KindOf(c) == kind &&
            static_cast<WORD>(user::WindowFromHandle(c)->id) == static_cast<WORD>(id))
            return c;
    return 0;
}

TEST_F(MessageBoxTest, EveryWayOfClosingItAnswersOk) {
    HWND owner = MakeOwner();
    struct Case {
        const char* name;
        std::function<void(HWND)> close;
    };
    const Case cases[] = {
        {"Return", [](HWND) { Key(VK_RETURN); }},
        {"Escape", [](HWND) { Key(VK_ESCAPE); }},
        {"close box", [](HWND box) { CloseBox(box); }},
        {"OK button", [](HWND box) { ClickCentre(ChildOfKind(box, "BUTTON", IDOK)); }},
    };
    for (const Case& c : cases) {
        // Starts as the wrong answer, so the case fails if the script never ran.
        bool ownerEnabledWhileUp = true;
        std::string kind;
        Script script;
        script.then([&] {
            HWND box = TopWindow();
            kind = KindOf(box);
            ownerEnabledWhileUp = IsWindowEnabled(owner);
            // Comes last in the step, after the box has been looked at, because it is what ends
            // the box.
            c.close(box);
        });
        EXPECT_EQ(MessageBox(owner, "Fail to open file.", "ERROR", MB_OK), IDOK) << c.name;
        EXPECT_EQ(kind, "messagebox") << c.name;
        EXPECT_FALSE(ownerEnabledWhileUp) << c.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
        // The owner is the one window left, so the box itself is gone.
        EXPECT_EQ(user::TopLevelWindows().size(), 1u) << c.name;
    }
}

std::vector<std::string> heard;

TEST_F(MessageBoxTest, AScreenReaderIsToldItsCaptionAndTextAsItShows) {
    HWND owner = MakeOwner();
    heard.clear();
    inspect::HearAnnouncements([](const std::string& text) { heard.push_back(text); });
    std::vector<std::string> heardWhileUp;
    Script script;
    script.then([&] {
        heardWhileUp = heard;
        Key(VK_RETURN);
    });
    MessageBox(owner, "Fail to open file.", "ERROR", MB_OK);
    inspect::HearAnnouncements(nullptr);
    EXPECT_EQ(heardWhileUp, std::vector<std::string>{"ERROR: Fail to open file."});
    EXPECT_EQ(heard, heardWhileUp) << "nothing more when it closes";
}

TEST_F(MessageBoxTest, ShowsItsTextInAStaticAndOkAsButtonOneCentredOnTheScreen) {
    std::string title, text, button;
    RECT r{};
    HWND focus = 0, ok = 0;
    Script script;
    script.then([&] {
        HWND box = TopWindow();
        char buffer[128];
        GetWindowText(box, buffer, sizeof buffer);
        title = buffer;
        // The static text has the id -1, the usual id for a label that is never addressed.
        GetWindowText(ChildOfKind(box, "STATIC", -1), buffer, sizeof buffer);
        text = buffer;
        ok = ChildOfKind(box, "BUTTON", IDOK);
        GetWindowText(ok, buffer, sizeof buffer);
        button = buffer;
        GetWindowRect(box, &r);
        focus = GetFocus();
        Key(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(0, "File Saved Sucessfully.", nullptr, MB_OK), IDOK);
    EXPECT_EQ(title, "Error");  // the caption when none is given
    EXPECT_EQ(text, "File Saved Sucessfully.");
    EXPECT_EQ(button, "OK");
    EXPECT_NE(ok, 0);
    EXPECT_EQ(focus, ok);
    // A difference of one pixel is allowed because halving an odd sum rounds. 512 is the middle of
    // a screen 1024 wide.
    EXPECT_LE(std::abs((r.left + r.right) / 2 - 512), 1);
    EXPECT_LE(std::abs((r.top + r.bottom) / 2 - 384), 1);
}

TEST_F(MessageBoxTest, LongTextWrapsWithinTheScreen) {
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "word ";
    RECT label{}, box{};
    Script script;
    script.then([&] {
        HWND b = TopWindow();
        GetWindowRect(ChildOfKind(b, "STATIC", -1), &label);
        GetWindowRect(b, &box);
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(MessageBox(0, longText.c_str(), "Long", MB_OK), IDOK);
    EXPECT_LT(box.right - box.left, 1024);
    EXPECT_GT(label.bottom - label.top, 16);  // more than one line of the system font
}

TEST_F(MessageBoxTest, AnswersZeroWhenItCannotBeMade) {
    EXPECT_EQ(MessageBox(0, "two buttons", "No", 0x0001), 0);  // MB_OKCANCEL is not offered
    // The handle belongs to no window, so this fails because of its owner, not its type.
    EXPECT_EQ(MessageBox(static_cast<HWND>(0x7777), "bad owner", "No", MB_OK), 0);
    // A refused box must not leave a window behind.
    EXPECT_TRUE(user::TopLevelWindows().empty());
}

TEST_F(MessageBoxTest, AMessageBoxOverADialogLeavesTheDialogsOwnerDisabled) {
    HWND owner = MakeOwner();
    // The wrong answer to begin with, so the test fails if the box inside the dialog never
    // returned.
    bool ownerEnabledAfterBox = true;
    RecordingDialog::react = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_COMMAND && wParam == IDOK) {
            MessageBox(dialog, "inside", "Box", MB_OK);
            // Read between the end of the box and EndDialog, while the dialog is still modal. The
            // box may enable again only the dialog it disabled; the dialog's owner has to wait for
            // the dialog's own end.
            ownerEnabledAfterBox = IsWindowEnabled(owner);
            EndDialog(dialog, 1);
        }
        return FALSE;
    };
    Script script;
    script.then([] { Key(VK_RETURN); });  // the dialog's Return: IDOK, which opens the box
    script.then([] { Key(VK_RETURN); });  // the box's Return
    // The 1 comes from EndDialog, which shows that the dialog went on to its normal end after the
    // nested box.
    EXPECT_EQ(DialogBox(0, "PLAINDLG", owner, RecordingDialog::Proc), 1);
    EXPECT_FALSE(ownerEnabledAfterBox);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

}  // namespace
}  // namespace controls_test
