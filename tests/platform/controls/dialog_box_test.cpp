// dialog_box_test.cpp: DialogBox and DialogBoxParam: start-up order, the focus proposal, the owner
// disabled while the dialog is up, showing at the first idle, failures, closing and placement.
#include "tests/platform/controls/controls_fixture.h"
#include "tests/platform/controls/test_resources.h"

#include <algorithm>
#include <cstring>

namespace controls_test {
namespace {

using DialogBoxTest = ControlsTest;

TEST_F(DialogBoxTest, AnswersMinusOneWhenTheDialogCannotBeMade) {
    HWND owner = MakeOwner();
    struct Case {
        const char* name;
        LPCSTR templateName;
        DLGPROC proc;
        HWND owner;
    };
    const Case cases[] = {
        {"missing template", "NOSUCHDLG", RecordingDialog::Proc, owner},
        {"template by a number that is not there", MAKEINTRESOURCE(7), RecordingDialog::Proc,
         owner},
        {"no template name", nullptr, RecordingDialog::Proc, owner},
        {"no dialog procedure", "FORMDLG", nullptr, owner},
        {"owner that is no window", "FORMDLG", RecordingDialog::Proc, static_cast<HWND>(0x7777)},
        {"a control of an unknown class", "BROKENDLG", RecordingDialog::Proc, owner},
    };
    for (const Case& c : cases) {
        RecordingDialog::Reset();
        EXPECT_EQ(DialogBoxParam(0, c.templateName, c.owner, c.proc, 5), -1) << c.name;
        EXPECT_TRUE(RecordingDialog::Only({WM_INITDIALOG}).empty()) << c.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
        EXPECT_EQ(user::TopLevelWindows().size(), 1u) << c.name;
    }
}

TEST_F(DialogBoxTest, StartsWithTheOwnerDisabledAndTheFocusProposalHonoured) {
    HWND owner = MakeOwner();
    HWND proposal = 0, nameBox = 0, focusAfterInit = 0;
    bool visibleAtInit = true, ownerEnabledAtInit = true;
    RecordingDialog::react = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            proposal = static_cast<HWND>(wParam);
            nameBox = GetDlgItem(dialog, ID_NAME);
            visibleAtInit = IsWindowVisible(dialog);
            ownerEnabledAtInit = IsWindowEnabled(owner);
            return TRUE;
        }
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 42);
        return FALSE;
    };
    HWND dialog = 0;
    bool visibleAtIdle = false, ownerEnabledWhileUp = true;
    Script script;
    script.then([&] {
        dialog = TopWindow();
        focusAfterInit = GetFocus();
        visibleAtIdle = IsWindowVisible(dialog);
        ownerEnabledWhileUp = IsWindowEnabled(owner);
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(DialogBoxParam(0, "FORMDLG", owner, RecordingDialog::Proc, 1234), 42);

    EXPECT_FALSE(IsWindow(dialog));
    // The first visible, enabled tab stop is the edit box; the TRUE answer gave it the focus.
    EXPECT_NE(nameBox, 0);
    EXPECT_EQ(proposal, nameBox);
    EXPECT_EQ(focusAfterInit, proposal);
    EXPECT_FALSE(visibleAtInit);
    EXPECT_TRUE(visibleAtIdle);
    EXPECT_FALSE(ownerEnabledAtInit);
    EXPECT_FALSE(ownerEnabledWhileUp);
    EXPECT_TRUE(IsWindowEnabled(owner));

    // The owner heard WM_ENABLE FALSE before the dialog's WM_INITDIALOG and TRUE after it ended.
    std::vector<Logged> enables;
    for (const Logged& m : ownerLog)
        if (m.message == WM_ENABLE) enables.push_back(m);
    static const std::vector<Logged> expectedEnables = {{WM_ENABLE, FALSE, 0},
                                                        {WM_ENABLE, TRUE, 0}};
    EXPECT_EQ(enables, expectedEnables);

    // The dialog procedure heard the font, then WM_INITDIALOG with the parameter.
    std::vector<Logged> start = RecordingDialog::Only({WM_SETFONT, WM_INITDIALOG});
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(start[0].message, static_cast<UINT>(WM_SETFONT));
    EXPECT_EQ(start[1].message, static_cast<UINT>(WM_INITDIALOG));
    EXPECT_EQ(start[1].lParam, 1234);
}

// What the owner and the dialog procedure hear from DialogBox to the dialog's end, leaving out
// painting, activation and position messages.
static const std::vector<std::pair<std::string, UINT>> dialogBoxSequence = {
    {"owner", WM_CANCELMODE},  {"owner", WM_ENABLE},       // the owner is disabled first
    {"dialog", WM_SETFONT},    {"dialog", WM_INITDIALOG},  // then the dialog starts, hidden
    {"dialog", WM_SHOWWINDOW},                             // shown when its loop first goes idle
    {"dialog", WM_COMMAND},                                // Escape: IDCANCEL, and EndDialog
    {"owner", WM_CANCELMODE},  {"owner", WM_ENABLE},       // the owner enabled again
    {"dialog", WM_SHOWWINDOW},                             // the dialog hidden
    {"dialog", WM_DESTROY},    {"dialog", WM_NCDESTROY},
};

TEST_F(DialogBoxTest, TheOwnerAndTheProcedureHearTheStepsInOrder) {
    HWND owner = MakeOwner();
    Script script;
    script.then([] { Key(VK_ESCAPE); });
    EXPECT_EQ(DialogBox(0, "FORMDLG", owner, RecordingDialog::Proc), IDCANCEL);
    static const UINT kept[] = {WM_CANCELMODE, WM_ENABLE,  WM_SETFONT,   WM_INITDIALOG,
                                WM_SHOWWINDOW, WM_DESTROY, WM_NCDESTROY, WM_COMMAND};
    std::vector<std::pair<std::string, UINT>> seen;
    size_t command = 0;
    for (const auto& entry : timeline) {
        if (std::find(std::begin(kept), std::end(kept), entry.second) == std::end(kept)) continue;
        // Only the dialog's commands that are not the edit box's focus notifications.
        if (entry.second == WM_COMMAND) {
            const std::vector<Logged> commands = RecordingDialog::Only({WM_COMMAND});
            bool fromEdit = command < commands.size() && commands[command].wParam == ID_NAME;
            ++command;
            if (fromEdit || entry.first != "dialog") continue;
        }
        seen.push_back(entry);
    }
    EXPECT_EQ(seen, dialogBoxSequence);
}

TEST_F(DialogBoxTest, TheItemHelpersFindControlsByIdAndCopyAtMostMaxMinusOne) {
    struct Result {
        // No call answers -1 here, so a result still at -1 means the step did not run.
        int copied = -1;
        std::string text;
    };
    Result shortBuffer, exact, missing, afterSet;
    LONG unknown = -1;
    bool foundMinusOne = false;
    Script script;
    script.then([&] {
        HWND d = TopWindow();
        char buffer[32];
        // A size of 5 leaves room for four characters and the closing zero, which gives "morv".
        shortBuffer.copied = GetDlgItemText(d, ID_NAME, buffer, 5);  // "morvsave.000"
        shortBuffer.text = buffer;
        // The text has twelve characters, so 13 is the smallest size that takes it whole.
        exact.copied = GetDlgItemText(d, ID_NAME, buffer, 13);
        exact.text = buffer;
        // Old text is put in the buffer first, to show that a missing control empties it and does
        // not just answer 0.
        std::strcpy(buffer, "stale");
        missing.copied = GetDlgItemText(d, 4242, buffer, sizeof buffer);
        missing.text = buffer;
        SetDlgItemText(d, ID_NAME, "morvsave.007");
        afterSet.copied = GetDlgItemText(d, ID_NAME, buffer, sizeof buffer);
        afterSet.text = buffer;
        // A message to an id that no control has must answer 0; the variable began at -1 to make
        // that visible.
        unknown = SendDlgItemMessage(d, 4242, BM_GETCHECK, 0, 0);
        // Both halves must hold: the label is found by its id, and an id that is not in the dialog
        // gives 0.
        foundMinusOne = GetDlgItem(d, ID_LABEL) != 0 && GetDlgItem(d, 4242) == 0;
        Key(VK_ESCAPE);
    });
    DialogBox(0, "FORMDLG", 0, RecordingDialog::Proc);
    EXPECT_EQ(shortBuffer.copied, 4);
    EXPECT_EQ(shortBuffer.text, "morv");
    EXPECT_EQ(exact.copied, 12);
    EXPECT_EQ(exact.text, "morvsave.000");
    EXPECT_EQ(missing.copied, 0);
    EXPECT_EQ(missing.text, "");
    EXPECT_EQ(afterSet.copied, 12);
    EXPECT_EQ(afterSet.text, "morvsave.007");
    EXPECT_EQ(unknown, 0);
    EXPECT_TRUE(foundMinusOne);
}

TEST_F(DialogBoxTest, AFalseAnswerKeepsTheFocusTheProcedureChose) {
    HWND chosen = 0;
    RecordingDialog::react = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            chosen = GetDlgItem(dialog, ID_UPPER);
            // The procedure moves the focus itself and then answers FALSE, so the dialog must not
            // set it to the proposed control afterwards.
            SetFocus(chosen);
            return FALSE;
        }
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 0);
        return FALSE;
    };
    HWND focusAtIdle = 0;
    Script script;
    script.then([&] {
        focusAtIdle = GetFocus();
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(DialogBox(0, "FORMDLG", 0, RecordingDialog::Proc), 0);
    // Without this check, a missing control and an absent focus would both be 0 and compare as
    // equal.
    EXPECT_NE(chosen, 0);
    EXPECT_EQ(focusAtIdle, chosen);
}

TEST_F(DialogBoxTest, MessagesPostedDuringStartRunBeforeTheDialogShows) {
    // A message number from the program's own range, so it cannot be mistaken for one the dialog
    // gets from the system.
    constexpr UINT WM_PROBE = WM_USER + 77;
    bool visibleAtProbe = true;
    RecordingDialog::react = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        // The message is posted, not sent, so it waits in the queue until the dialog's loop
        // starts. It must be taken from there before the loop goes idle, and so before the dialog
        // is shown.
        if (message == WM_INITDIALOG) PostMessage(dialog, WM_PROBE, 0, 0);
        if (message == WM_PROBE) visibleAtProbe = IsWindowVisible(dialog);
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 3);
        return FALSE;
    };
    Script script;
    // This step needs an idle loop to run, so Escape cannot overtake the posted message.
    script.then([] { Key(VK_ESCAPE); });
    EXPECT_EQ(DialogBox(0, "FORMDLG", 0, RecordingDialog::Proc), 3);
    EXPECT_FALSE(visibleAtProbe);
}

TEST_F(DialogBoxTest, EndDialogInsideInitDialogNeverShowsIt) {
    bool everShown = false;
    RecordingDialog::react = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> BOOL {
        // The dialog is ended before its loop has shown it, so no Script is needed to close it,
        // and 9 must still come back as the result.
        if (message == WM_INITDIALOG) EndDialog(dialog, 9);
        if (message == WM_SHOWWINDOW) everShown = true;
        return FALSE;
    };
    EXPECT_EQ(DialogBox(0, "FORMDLG", 0, RecordingDialog::Proc), 9);
    EXPECT_FALSE(everShown);
}

TEST_F(DialogBoxTest, TheCloseBoxIsCancelUnlessTheProcedureHandlesWmClose) {
    // Unhandled: WM_CLOSE becomes WM_COMMAND IDCANCEL.
    Script script;
    script.then([] { CloseBox(TopWindow()); });
    EXPECT_EQ(DialogBox(0, "PLAINDLG", 0, RecordingDialog::Proc), IDCANCEL);
    std::vector<Logged> seen;
    for (const Logged& m : RecordingDialog::Only({WM_CLOSE, WM_COMMAND}))
        if (m.message == WM_CLOSE || m.wParam != ID_NAME) seen.push_back(m);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_CLOSE));
    EXPECT_EQ(seen[1], (Logged{WM_COMMAND, IDCANCEL, MAKELONG(0, BN_CLICKED)}));

    // Handled: the procedure's own answer, and no IDCANCEL.
    RecordingDialog::Reset();
    RecordingDialog::react = [](HWND dialog, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message != WM_CLOSE) return FALSE;
        EndDialog(dialog, 77);
        return TRUE;
    };
    Script again;
    again.then([] { CloseBox(TopWindow()); });
    EXPECT_EQ(DialogBox(0, "PLAINDLG", 0, RecordingDialog::Proc), 77);
    for (const Logged& m : RecordingDialog::Only({WM_COMMAND}))
        EXPECT_EQ(m.wParam, ID_NAME);
}

TEST_F(DialogBoxTest, DestroyedWithoutEndDialogAnswersZeroAndFreesTheOwner) {
    HWND owner = MakeOwner();
    RecordingDialog::react = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        // The window is destroyed without a result being set. The modal loop must notice that its
        // dialog is gone, return 0 and enable the owner again.
        if (message == WM_COMMAND && wParam == IDCANCEL) DestroyWindow(dialog);
        return FALSE;
    };
    Script script;
    script.then([] { Key(VK_ESCAPE); });
    EXPECT_EQ(DialogBox(0, "PLAINDLG", owner, RecordingDialog::Proc), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogBoxTest, TemplateUnitsBecomePixelsOfTheDialogFont) {
    HWND owner = MakeOwner();
    // The rectangles are filled in while the dialog is up, since its controls are gone once
    // DialogBox returns.
    RECT client{}, go{};
    POINT clientOrigin{}, ownerOrigin{};
    uint32_t background = 0;
    Script script;
    script.then([&] {
        HWND dialog = TopWindow();
        GetClientRect(dialog, &client);
        GetWindowRect(GetDlgItem(dialog, ID_GO), &go);
        // Window rectangles are in screen coordinates, so the client origins of both windows are
        // taken on the screen too, and the differences below are free of borders and captions.
        clientOrigin = user::ClientOriginOnScreen(*user::WindowFromHandle(dialog));
        ownerOrigin = user::ClientOriginOnScreen(*user::WindowFromHandle(owner));
        // The point 150, 2 lies within the 186 by 150 client area, near its top edge. It is read
        // from the presented screen, so it also depends on the dialog having been shown.
        background = ScreenPixel(dialog, 150, 2);
        Key(VK_ESCAPE);
    });
    DialogBox(0, "FORMDLG", owner, RecordingDialog::Proc);
    // 124 x 92 units at 6 x 13: 186 x 149.5, rounded to the nearest pixel.
    EXPECT_EQ(client.right, 186);
    EXPECT_EQ(client.bottom, 150);
    // The "&Go" button: at 4, 54 units, 36 x 14 units.
    EXPECT_EQ(go.left - clientOrigin.x, 6);
    EXPECT_EQ(go.top - clientOrigin.y, 88);
    // The size is converted separately from the position: 36 * 6 / 4 = 54 wide, and 14 * 13 / 8 =
    // 22.75, which becomes 23 high.
    EXPECT_EQ(go.right - go.left, 54);
    EXPECT_EQ(go.bottom - go.top, 23);
    // The dialog's background is COLOR_WINDOW.
    EXPECT_EQ(background, 0xFFFFFFu);
    // The template's 20, 10 place the client area relative to the owner's client area.
    EXPECT_EQ(clientOrigin.x - ownerOrigin.x, 30);
    EXPECT_EQ(clientOrigin.y - ownerOrigin.y, 16);
}

TEST_F(DialogBoxTest, ADialogPastTheScreenIsKeptOnIt) {
    RECT r{};
    Script script;
    script.then([&] {
        // The rectangle is read at the first idle, after the dialog has been placed and shown, and
        // includes its frame.
        GetWindowRect(TopWindow(), &r);
        Key(VK_ESCAPE);
    });
    DialogBox(0, "FARDLG", 0, RecordingDialog::Proc);
    // The fixture set the screen to 1024 by 768. The left edge must fall on a multiple of eight,
    // so the right edge is checked as a limit, while the bottom edge has one exact value, 764.
    EXPECT_LE(r.right, 1024);
    EXPECT_EQ(r.left % 8, 0);
    EXPECT_EQ(r.bottom, 768 - 4);
}

}  // namespace
}  // namespace controls_test
