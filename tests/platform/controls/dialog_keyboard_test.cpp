// dialog_keyboard_test.cpp: the dialog keyboard: Tab order, Return and Escape with and without a
// default button, mnemonics, Space on a check box.
#include "tests/platform/controls/controls_fixture.h"
#include "tests/platform/controls/test_resources.h"

namespace controls_test {
namespace {

using DialogKeyboardTest = ControlsTest;

// Plays keys into two modal dialogs and checks where the focus went and which WM_COMMAND messages
// the dialog procedure received. RunDialog queues the steps and then stays inside DialogBox while
// they are played; the steps write to locals captured by reference, which a test compares once the
// dialog has ended. A key's effect is read in the step after the one that pressed it. RunDialog
// closes the dialog with a WM_COMMAND of its own, so the list from Commands ends with one extra
// entry, which the tests drop before comparing.
int IdOf(HWND hwnd) {
    const user::Window* w = user::WindowFromHandle(hwnd);
    // The 16-bit cast makes an id stored as 0xFFFF read as -1. With no window behind the handle
    // the answer is 0, so a lost focus appears as a 0 in the list.
    return w ? static_cast<int16_t>(w->id) : 0;
}

// The WM_COMMAND messages the dialog procedure heard, as (id, notification) pairs, leaving out the
// edit box's focus notifications.
std::vector<std::pair<int, int>> Commands() {
    std::vector<std::pair<int, int>> out;
    for (const Logged& m : RecordingDialog::Only({WM_COMMAND}))
        if (m.wParam != ID_NAME)
            out.push_back({static_cast<int16_t>(m.wParam), HIWORD(static_cast<DWORD>(m.lParam))});
    return out;
}

// Runs FORMDLG or PLAINDLG with `steps`, then ends it with the cancel id of its own.
void RunDialog(const char* name, std::vector<std::function<void()>> steps, int endId) {
    RecordingDialog::react = [endId](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) return TRUE;
        if (message == WM_COMMAND && static_cast<int>(wParam) == endId) EndDialog(dialog, endId);
        return FALSE;
    };
    Script script;
    for (auto& step : steps)
        script.then(step);
    script.then([endId] {
        PostMessage(TopWindow(), WM_COMMAND, static_cast<WPARAM>(endId), 0);
        Key(VK_SHIFT);
    });
    DialogBox(0, name, 0, RecordingDialog::Proc);
}

TEST_F(DialogKeyboardTest, TabVisitsVisibleEnabledTabStopsInTemplateOrderAndWraps) {
    std::vector<int> forward, backward;
    std::vector<std::function<void()>> steps;
    for (int i = 0; i < 7; ++i)
        steps.push_back([&] {
            forward.push_back(IdOf(GetFocus()));
            Key(VK_TAB);
        });
    for (int i = 0; i < 3; ++i)
        steps.push_back([&] {
            backward.push_back(IdOf(GetFocus()));
            Key(VK_TAB, host::MOD_SHIFT);
        });
    steps.push_back([&] { backward.push_back(IdOf(GetFocus())); });
    RunDialog("FORMDLG", steps, 999);
    // The label is no tab stop; the disabled and the hidden buttons are skipped.
    static const std::vector<int> expectedForward = {ID_NAME, ID_REUSE, ID_UPPER, ID_GO,
                                                     IDOK,    IDCANCEL, ID_NAME};
    static const std::vector<int> expectedBackward = {ID_REUSE, ID_NAME, IDCANCEL, IDOK};
    EXPECT_EQ(forward, expectedForward);
    EXPECT_EQ(backward, expectedBackward);
}

TEST_F(DialogKeyboardTest, ArrowsMoveWithinTheGroupPastStaticAndDisabledControls) {
    std::vector<int> visited;
    auto look = [&] { visited.push_back(IdOf(GetFocus())); };
    RunDialog("FORMDLG",
              {[] { Key(VK_TAB); },
               [&] {
                   look();
                   Key(VK_DOWN);
               },
               [&] {
                   look();
                   Key(VK_DOWN);
               },
               [&] {
                   look();
                   Key(VK_RIGHT);
               },
               [&] {
                   look();
                   Key(VK_UP);
               },
               [&] {
                   look();
                   Key(VK_LEFT);
               },
               [&] {
                   look();
                   Key(VK_LEFT);
               },
               [&] {
                   look();
                   Key(VK_LEFT);
               },
               look},
              999);
    // The edit box wants the arrows itself, so the walk ends there.
    static const std::vector<int> expected = {ID_REUSE, ID_UPPER, ID_GO,    IDOK,
                                              ID_GO,    ID_UPPER, ID_REUSE, ID_NAME};
    EXPECT_EQ(visited, expected);
}

TEST_F(DialogKeyboardTest, AnEditBoxReachedByTabHasAllItsTextSelected) {
    LRESULT selection = 0;
    RunDialog("FORMDLG",
              {[] {
                   // Leaves a bare caret at 3, so a full selection at the end can only come from
                   // the return by Tab.
                   SendDlgItemMessage(TopWindow(), ID_NAME, EM_SETSEL, 0, MAKELONG(3, 3));
                   Key(VK_TAB, host::MOD_SHIFT);
               },
               [] { Key(VK_TAB); },
               [&] { selection = SendDlgItemMessage(TopWindow(), ID_NAME, EM_GETSEL, 0, 0); }},
              999);
    // The start is in the low word and the end in the high word: 0 to 12, the length of the text.
    EXPECT_EQ(selection, MAKELONG(0, 12));  // "morvsave.000"
}

TEST_F(DialogKeyboardTest, ReturnAndEscapeSendTheirCommands) {
    struct Case {
        const char* name;
        const char* dialog;
        std::vector<std::function<void()>> keys;
        std::vector<std::pair<int, int>> commands;
    };
    const Case cases[] = {
        {"Return with a default button", "FORMDLG", {[] { Key(VK_RETURN); }}, {{IDOK, BN_CLICKED}}},
        {"Return without one sends IDOK though no control has it",
         "PLAINDLG",
         {[] { Key(VK_RETURN); }},
         {{IDOK, BN_CLICKED}}},
        {"Escape sends IDCANCEL", "PLAINDLG", {[] { Key(VK_ESCAPE); }}, {{IDCANCEL, 0}}},
        {"Return on a push button reached by Tab clicks it",
         "PLAINDLG",
         {[] { Key(VK_TAB); }, [] { Key(VK_RETURN); }},
         {{ID_PLAIN_OK, BN_CLICKED}}},
        {"back on the edit box, Return is IDOK again",
         "PLAINDLG",
         {[] { Key(VK_TAB); }, [] { Key(VK_TAB, host::MOD_SHIFT); }, [] { Key(VK_RETURN); }},
         {{IDOK, BN_CLICKED}}},
    };
    for (const Case& c : cases) {
        RecordingDialog::Reset();
        RunDialog(c.dialog, c.keys, 999);
        std::vector<std::pair<int, int>> seen = Commands();
        ASSERT_FALSE(seen.empty()) << c.name;
        seen.pop_back();  // the test's own end
        EXPECT_EQ(seen, c.commands) << c.name;
    }
}

TEST_F(DialogKeyboardTest, MnemonicsClickButtonsAndMoveTheFocus) {
    int focusAfterGo = 0, focusAfterLabel = 0, focusAfterBox = 0;
    LRESULT checkAfterBox = 0;
    RunDialog("FORMDLG",
              {[] { Key('G', host::MOD_ALT); },
               [&] {
                   focusAfterGo = IdOf(GetFocus());
                   Key('N', host::MOD_ALT);
               },
               [&] {
                   focusAfterLabel = IdOf(GetFocus());
                   Key('U', host::MOD_ALT);
               },
               [&] {
                   focusAfterBox = IdOf(GetFocus());
                   checkAfterBox = SendDlgItemMessage(TopWindow(), ID_UPPER, BM_GETCHECK, 0, 0);
               }},
              999);
    // Alt+G clicks "&Go" and the focus stays on the edit box.
    EXPECT_EQ(focusAfterGo, ID_NAME);
    // Alt+N, the label's mnemonic, moves to the tab stop after the label: the edit box.
    EXPECT_EQ(focusAfterLabel, ID_NAME);
    // Alt+U takes the focus to its check box and checks it.
    EXPECT_EQ(focusAfterBox, ID_UPPER);
    EXPECT_EQ(checkAfterBox, 1);
    std::vector<std::pair<int, int>> seen = Commands();
    seen.pop_back();
    static const std::vector<std::pair<int, int>> expected = {{ID_GO, BN_CLICKED},
                                                              {ID_UPPER, BN_CLICKED}};
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogKeyboardTest, APlainLetterIsAMnemonicWhenTheFocusWantsNoCharacters) {
    // The Tab comes first because the edit box would take the "r" as text; on the check box the
    // letter is free to act as a mnemonic.
    RunDialog("FORMDLG", {[] { Key(VK_TAB); }, [] { Type("r"); }}, 999);
    std::vector<std::pair<int, int>> seen = Commands();
    seen.pop_back();
    static const std::vector<std::pair<int, int>> expected = {{ID_REUSE, BN_CLICKED}};
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogKeyboardTest, SpaceTogglesACheckBoxWhenTheKeyComesUp) {
    // -1 is neither unchecked nor checked, so a step that never ran cannot pass for a result.
    LRESULT whileDown = -1, afterUp = -1, stateWhileDown = 0;
    RunDialog("FORMDLG",
              {[] { Key(VK_TAB); },
               [] {
                   // The press is queued without its release, so that the next step can look at
                   // the check box while the key is held.
                   host::Event down;
                   down.kind = host::EventKind::KeyDown;
                   down.vk = VK_SPACE;
                   host::headless::QueueEvent(down);
               },
               [&] {
                   whileDown = SendDlgItemMessage(TopWindow(), ID_REUSE, BM_GETCHECK, 0, 0);
                   stateWhileDown = SendDlgItemMessage(TopWindow(), ID_REUSE, BM_GETSTATE, 0, 0);
                   host::Event up;
                   up.kind = host::EventKind::KeyUp;
                   up.vk = VK_SPACE;
                   host::headless::QueueEvent(up);
               },
               [&] { afterUp = SendDlgItemMessage(TopWindow(), ID_REUSE, BM_GETCHECK, 0, 0); }},
              999);
    EXPECT_EQ(whileDown, 0);
    EXPECT_NE(stateWhileDown & 0x0004, 0);  // pushed
    EXPECT_NE(stateWhileDown & 0x0008, 0);  // focused
    EXPECT_EQ(afterUp, 1);
    std::vector<std::pair<int, int>> seen = Commands();
    seen.pop_back();
    // One click for the whole press and release: the key going down must not send a command as
    // well.
    static const std::vector<std::pair<int, int>> expected = {{ID_REUSE, BN_CLICKED}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace controls_test
