// edit_test.cpp: EDIT: the limit, the selection by keys and mouse, notifications, the clipboard,
// and its look (border inside, the selection in highlight colours and hidden without the focus).
#include "tests/platform/controls/controls_fixture.h"

#include "platform/host/headless/headless.h"
#include "platform/host/host.h"
#include "platform/inspect.h"

namespace controls_test {
namespace {

// Drives a live EDIT child window with messages, keys and the mouse, and reads back its text,
// selection, notifications and painted pixels. SetUp gives each test an owner and one empty,
// focused edit box, and the notification log starts empty after Make. Typed keys and clicks need a
// Pump before their effect can be read, while SendMessage and SetWindowText act at once. Several
// tests go through a table of steps on the same control, so there the order of the rows matters.
constexpr uint32_t HIGHLIGHT = 0x000080;
constexpr int EDIT_ID = 60;

class EditTest : public ControlsTest {
  protected:
    HWND owner = 0;
    HWND edit = 0;
    void SetUp() override {
        ControlsTest::SetUp();
        owner = MakeOwner();
        edit = Make(WS_BORDER | ES_AUTOHSCROLL, "");
    }
    HWND Make(DWORD style, const char* text, int width = 120) {
        HWND e = CreateWindow("EDIT", text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, 22, owner,
                              static_cast<HMENU>(EDIT_ID), 0, nullptr);
        SetFocus(e);
        Pump();
        ownerLog.clear();
        return e;
    }
    std::string Text() const {
        char buffer[256];
        GetWindowText(edit, buffer, sizeof buffer);
        return buffer;
    }
    std::pair<int, int> Selection() const {
        DWORD sel = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
        return {LOWORD(sel), HIWORD(sel)};
    }
    // The notifications the parent heard, in order.
    std::vector<int> Notifications() const {
        std::vector<int> out;
        for (const Logged& m : ownerLog)
            if (m.message == WM_COMMAND && m.wParam == EDIT_ID)
                out.push_back(HIWORD(static_cast<DWORD>(m.lParam)));
        return out;
    }
};

TEST_F(EditTest, TypingPastTheLimitChangesNothingAndSaysSo) {
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    Type("abcd");
    Pump();
    EXPECT_EQ(Text(), "abc");
    // Three accepted characters give an EN_UPDATE and EN_CHANGE pair each; the fourth is refused
    // and gives EN_MAXTEXT alone.
    static const std::vector<int> expected = {EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE,
                                              EN_UPDATE, EN_CHANGE, EN_MAXTEXT};
    EXPECT_EQ(Notifications(), expected);
    // The program's own text is not held to the limit.
    SetWindowText(edit, "0123456789");
    EXPECT_EQ(Text(), "0123456789");
    // Replacing a selection of the same length still fits.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 255));
    // Lowering the limit doesn't cut the ten characters already there. Typing over them all leaves
    // 10 - 10 + 1 = 1, just within the limit.
    SendMessage(edit, EM_LIMITTEXT, 1, 0);
    Type("x");
    Pump();
    EXPECT_EQ(Text(), "x");
}

std::vector<host::TextEntry> told;

// A host with a text field of its own (a touch screen's keyboard) is told the focused control's
// text and selection at every change, and what is typed in its field is typed into the control.
TEST_F(EditTest, AHostsOwnTextFieldAndTheFocusedEditAreKeptEqual) {
    told.clear();
    inspect::WatchTextEntry([](const host::TextEntry& entry) { told.push_back(entry); });
    auto typedInHostField = [](const char* text, int start, int end) {
        host::Event e;
        e.kind = host::EventKind::EditText;
        e.text = text;
        e.x = start;
        e.y = end;
        host::headless::QueueEvent(e);
        Pump();
    };
    auto last = [] { return told.empty() ? host::TextEntry{} : told.back(); };
    struct Case {
        const char* what;
        std::function<void()> act;
        bool active;
        const char* text;  // what the control and the host's field hold after
        size_t start, end;
        std::vector<int> notifications;
    };
    const Case cases[] = {
        {"the program sets the text",
         [&] { SetWindowText(edit, "morvsave.001"); },
         true,
         "morvsave.001",
         0,
         0,
         {EN_UPDATE, EN_CHANGE}},
        {"the program selects it all",
         [&] { SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 255)); },
         true,
         "morvsave.001",
         0,
         12,
         {}},
        {"typed in the host's field",
         [&] { typedInHostField("mine", 4, 4); },
         true,
         "mine",
         4,
         4,
         {EN_UPDATE, EN_CHANGE}},
        {"past the limit: refused whole, the field told what the control keeps",
         [&] {
             SendMessage(edit, EM_LIMITTEXT, 5, 0);
             typedInHostField("toolong", 7, 7);
         },
         true,
         "mine",
         4,
         4,
         {EN_MAXTEXT}},
        {"the focus goes elsewhere", [&] { SetFocus(owner); }, false, "", 0, 0, {EN_KILLFOCUS}},
    };
    for (const Case& c : cases) {
        ownerLog.clear();
        size_t toldBefore = told.size();
        c.act();
        Pump();
        EXPECT_GT(told.size(), toldBefore) << c.what << ": the host is told every time";
        host::TextEntry entry = last();
        EXPECT_EQ(entry.active, c.active) << c.what;
        EXPECT_EQ(entry.text, c.text) << c.what;
        EXPECT_EQ(entry.selectionStart, c.start) << c.what;
        EXPECT_EQ(entry.selectionEnd, c.end) << c.what;
        if (c.active) {
            EXPECT_EQ(Text(), c.text) << c.what;
        }
        EXPECT_EQ(Notifications(), c.notifications) << c.what;
    }
    inspect::WatchTextEntry(nullptr);
}

TEST_F(EditTest, SetSelSelectsAllRemovesAndOrders) {
    SetWindowText(edit, "morvsave.003");
    struct Case {
        WORD start, end;
        std::pair<int, int> selection;
    };
    static const Case cases[] = {
        {0, 255, {0, 12}},     // past the end: up to the end
        {0, 0xFFFF, {0, 12}},  // (0, -1): all
        {9, 4, {4, 9}},        // put in order
        {0xFFFF, 3, {9, 9}},   // start -1: the selection goes, the caret stays
        {2, 2, {2, 2}},
    };
    for (const Case& c : cases) {
        SendMessage(edit, EM_SETSEL, 0, MAKELONG(c.start, c.end));
        EXPECT_EQ(Selection(), c.selection) << c.start << "," << c.end;
    }
}

TEST_F(EditTest, ReplaceSelIsHeldToTheLimitLikeTyping) {
    SetWindowText(edit, "morvsave.000");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(9, 12));
    // Drops whatever filling and selecting reported, so the list below covers the two replacements
    // alone.
    ownerLog.clear();
    {
        // The text pointer travels as a message parameter; the block keeps `digits` alive until
        // SendMessage has returned.
        user::PointerParam digits("123");
        SendMessage(edit, EM_REPLACESEL, 0, digits.value());
    }
    EXPECT_EQ(Text(), "morvsave.123");
    EXPECT_EQ(Selection(), std::make_pair(12, 12));
    // The text is now exactly 12 long with nothing selected, so one more character would make 13
    // and is refused whole.
    SendMessage(edit, EM_LIMITTEXT, 12, 0);
    {
        user::PointerParam more("4");
        SendMessage(edit, EM_REPLACESEL, 0, more.value());
    }
    EXPECT_EQ(Text(), "morvsave.123");
    static const std::vector<int> expected = {EN_UPDATE, EN_CHANGE, EN_MAXTEXT};
    EXPECT_EQ(Notifications(), expected);
}

TEST_F(EditTest, TypingReplacesTheSelection) {
    SetWindowText(edit, "morvsave.003");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 255));
    Type("new");
    Pump();
    EXPECT_EQ(Text(), "new");
    EXPECT_EQ(Selection(), std::make_pair(3, 3));
}

TEST_F(EditTest, KeysMoveSelectAndDelete) {
    SetWindowText(edit, "abcdef");
    struct Step {
        int vk;
        unsigned modifiers;
        const char* text;
        std::pair<int, int> selection;
    };
    // Each row starts from the state the previous one left. Shift+Left twice from 6 selects 4 to
    // 6, and Delete takes "ef". Shift+Home then selects 0 to 4 with the caret at 0, yet Right goes
    // to 4, not to 1.
    static const Step steps[] = {
        {VK_END, 0, "abcdef", {6, 6}},
        {VK_LEFT, host::MOD_SHIFT, "abcdef", {5, 6}},
        {VK_LEFT, host::MOD_SHIFT, "abcdef", {4, 6}},
        {VK_DELETE, 0, "abcd", {4, 4}},
        {VK_HOME, host::MOD_SHIFT, "abcd", {0, 4}},
        {VK_RIGHT, 0, "abcd", {4, 4}},  // a selection collapses to its end
        {VK_LEFT, 0, "abcd", {3, 3}},
        {VK_BACK, 0, "abd", {2, 2}},
        {VK_HOME, 0, "abd", {0, 0}},
        {VK_DELETE, 0, "bd", {0, 0}},
    };
    for (const Step& s : steps) {
        Key(s.vk, s.modifiers);
        Pump();
        EXPECT_EQ(Text(), s.text) << "key " << s.vk;
        EXPECT_EQ(Selection(), s.selection) << "key " << s.vk;
    }
}

TEST_F(EditTest, CopyCutAndPasteGoThroughTheClipboard) {
    SetWindowText(edit, "hello world");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 5));
    Key('C', host::MOD_CTRL);
    Pump();
    EXPECT_EQ(host::ClipboardText(), "hello");
    // End drops the selection and puts the caret at 11; otherwise the paste would replace "hello"
    // instead of adding to the end.
    Key(VK_END);
    Key(VK_INSERT, host::MOD_SHIFT);
    Pump();
    EXPECT_EQ(Text(), "hello worldhello");
    // 5 to 11 covers " world" with its leading space, which Shift+Delete moves to the clipboard.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(5, 11));
    Key(VK_DELETE, host::MOD_SHIFT);
    Pump();
    EXPECT_EQ(Text(), "hellohello");
    EXPECT_EQ(host::ClipboardText(), " world");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 5));
    // The copied "hello" stays selected, so the paste puts it over itself: the clipboard changes
    // and the text doesn't.
    Key(VK_INSERT, host::MOD_CTRL);
    Key('V', host::MOD_CTRL);
    Pump();
    EXPECT_EQ(host::ClipboardText(), "hello");
    EXPECT_EQ(Text(), "hellohello");
    // Only the first line of the clipboard is pasted.
    host::SetClipboardText("one\r\ntwo");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 255));
    Key('V', host::MOD_CTRL);
    Pump();
    EXPECT_EQ(Text(), "one");
}

TEST_F(EditTest, APressPlacesTheCaretAndADragSelects) {
    SetWindowText(edit, "iiiiiiiiii");
    // Find the x of the boundary after the second and the sixth character by clicking along.
    auto caretAfterClickAt = [&](int x) {
        Press(edit, x, 10);
        Release(edit, x, 10);
        Pump();
        return Selection().second;
    };
    // The positions are found by trying, since character widths depend on the font. The first x
    // that gives each boundary is kept, and -1 means none was found within 100 pixels.
    int x2 = -1, x6 = -1;
    for (int x = 0; x < 100 && (x2 < 0 || x6 < 0); ++x) {
        int at = caretAfterClickAt(x);
        if (at == 2 && x2 < 0) x2 = x;
        if (at == 6 && x6 < 0) x6 = x;
    }
    ASSERT_GE(x2, 0);
    ASSERT_GE(x6, 0);
    // The move and the release are queued before the press, so Pump can play the drag to its end:
    // pressed at boundary 2, let go at 6.
    Script script;
    script.then([&] { MoveTo(edit, x6, 10, true); });
    script.then([&] { Release(edit, x6, 10); });
    Press(edit, x2, 10);
    Pump();
    EXPECT_EQ(Selection(), std::make_pair(2, 6));
}

TEST_F(EditTest, WithoutAutoScrollOnlyWhatFitsIsTaken) {
    DestroyWindow(edit);
    // Made without ES_AUTOHSCROLL and only 40 pixels wide, under the same id, so the fixture's
    // helpers go on working.
    edit = Make(WS_BORDER, "", 40);
    Type("WWWWWWWWWWWWWWWWWWWW");
    Pump();
    std::string kept = Text();
    // Bounds instead of an exact count, because how many letters fit depends on the font.
    EXPECT_LT(kept.size(), 20u);
    EXPECT_GT(kept.size(), 0u);
    std::vector<int> n = Notifications();
    EXPECT_EQ(n.back(), EN_MAXTEXT);
}

TEST_F(EditTest, TheBorderIsInsideAndTheSelectionShowsOnlyWithTheFocus) {
    RECT client, window;
    GetClientRect(edit, &client);
    GetWindowRect(edit, &window);
    EXPECT_EQ(client.right, window.right - window.left);
    EXPECT_EQ(client.bottom, window.bottom - window.top);
    UpdateWindow(edit);
    EXPECT_EQ(FramePixel(edit, 0, 0), 0x000000u);
    EXPECT_EQ(FramePixel(edit, 119, 21), 0x000000u);
    EXPECT_EQ(FramePixel(edit, 1, 1), 0xFFFFFFu);

    SetWindowText(edit, "WWWW");
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 4));
    UpdateWindow(edit);
    auto highlighted = [&] {
        int n = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 120; ++x)
                n += FramePixel(edit, x, y) == HIGHLIGHT;
        return n;
    };
    EXPECT_GT(highlighted(), 20);
    SetFocus(owner);
    UpdateWindow(edit);
    EXPECT_EQ(highlighted(), 0);
}

}  // namespace
}  // namespace controls_test
