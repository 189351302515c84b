// button_test.cpp: BUTTON: clicks by mouse, the check state, and the look of push buttons and
// check boxes, probed pixel by pixel.
#include "tests/platform/controls/controls_fixture.h"
#include "tests/platform/controls/test_resources.h"

namespace controls_test {
namespace {

// Drives BUTTON windows through queued mouse events and direct messages, then judges them by the
// owner's logged WM_COMMANDs, by their state and check answers and by single pixels of the frame.
// Each test starts from a new owner window that the fixture creates, and the buttons are made as
// its children, already painted. Mouse input takes effect only when Pump dispatches it, so results
// are read after that, except where a script looks while the button is still tracking the mouse.
// The colours are 0x00RRGGBB, as FramePixel returns them.
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t FACE = 0xC0C0C0;
constexpr uint32_t SHADOW = 0x808080;

class ButtonTest : public ControlsTest {
  protected:
    HWND owner = 0;
    void SetUp() override {
        // The base set-up resets the host, so it has to run before the owner window is created.
        ControlsTest::SetUp();
        owner = MakeOwner();
    }
    HWND Make(DWORD type, const char* text, int x, int y, int w, int h, int id = 50) {
        HWND b = CreateWindow("BUTTON", text, WS_CHILD | WS_VISIBLE | type, x, y, w, h, owner,
                              static_cast<HMENU>(id), 0, nullptr);
        // The owner paints first and the button after it, so both are in the frame before a test
        // reads pixels.
        UpdateWindow(owner);
        UpdateWindow(b);
        return b;
    }
    // Keeps every WM_COMMAND the owner logged, whatever its notification code. Creating the owner
    // cleared the log, so nothing from before that is counted.
    std::vector<Logged> Clicks() const {
        std::vector<Logged> out;
        for (const Logged& m : ownerLog)
            if (m.message == WM_COMMAND) out.push_back(m);
        return out;
    }
};

TEST_F(ButtonTest, AClickReleasedOverTheButtonNotifiesTheParent) {
    HWND b = Make(BS_PUSHBUTTON, "Go", 10, 10, 60, 24, 50);
    ClickCentre(b);
    Pump();
    std::vector<Logged> seen = Clicks();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].wParam, 50);
    // The low word of lParam carries the button's handle and the high word the notification code;
    // wParam is the control id alone.
    EXPECT_EQ(seen[0].lParam, MAKELONG(b, BN_CLICKED));
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(ButtonTest, ReleasedElsewhereItDoesNothingAndLooksPushedOnlyWhileOver) {
    HWND b = Make(BS_PUSHBUTTON, "Go", 10, 10, 60, 24, 50);
    LRESULT over = 0, off = 0;
    // The script looks while the button follows the mouse.
    Script script;
    // Runs when the button's tracking waits for more input after the press. The mouse is still
    // inside, so the state is read first, and then the move to 100, 100 leaves the 60 by 24 button
    // with the mouse key held.
    script.then([&] {
        over = SendMessage(b, BM_GETSTATE, 0, 0);
        MoveTo(b, 100, 100, true);
    });
    // Runs once that move has been handled. Releasing out here ends the tracking, which lets the
    // Pump below return.
    script.then([&] {
        off = SendMessage(b, BM_GETSTATE, 0, 0);
        Release(b, 100, 100);
    });
    Press(b, 30, 12);
    Pump();
    // Bit 0x0004 of the BM_GETSTATE answer is the pushed look; the other bits are masked off
    // because the focus may be reported there too.
    EXPECT_EQ(over & 0x0004, 0x0004);
    EXPECT_EQ(off & 0x0004, 0);
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & 0x0004, 0);
}

TEST_F(ButtonTest, CheckStates) {
    HWND autoBox = Make(BS_AUTOCHECKBOX, "Auto", 10, 10, 120, 20, 51);
    HWND plainBox = Make(BS_CHECKBOX, "Plain", 10, 40, 120, 20, 52);
    HWND push = Make(BS_PUSHBUTTON, "Push", 10, 70, 60, 24, 53);
    // Both clicks are merely queued here and are handled in this order by the one Pump.
    ClickCentre(autoBox);
    ClickCentre(plainBox);
    Pump();
    // The automatic box toggles itself; the plain one waits for its parent.
    EXPECT_EQ(SendMessage(autoBox, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(plainBox, BM_GETCHECK, 0, 0), 0);
    // Both boxes report their click, though just the automatic one changed its own check.
    EXPECT_EQ(Clicks().size(), 2u);
    SendMessage(plainBox, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(plainBox, BM_GETCHECK, 0, 0), 1);
    // The two low bits of the state repeat the check, apart from the pushed and focus bits.
    EXPECT_EQ(SendMessage(plainBox, BM_GETSTATE, 0, 0) & 0x0003, 1);
    // A push button has no check.
    SendMessage(push, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(push, BM_GETCHECK, 0, 0), 0);
    // BM_SETSTATE gives the pushed look without any mouse input, and it works on a push button
    // even though the check was refused.
    SendMessage(push, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(SendMessage(push, BM_GETSTATE, 0, 0) & 0x0004, 0x0004);
}

TEST_F(ButtonTest, DialogCodesTellTheKinds) {
    EXPECT_EQ(SendMessage(Make(BS_PUSHBUTTON, "a", 0, 0, 40, 20), WM_GETDLGCODE, 0, 0),
              DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(Make(BS_DEFPUSHBUTTON, "b", 0, 30, 40, 20), WM_GETDLGCODE, 0, 0),
              DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(Make(BS_AUTOCHECKBOX, "c", 0, 60, 40, 20), WM_GETDLGCODE, 0, 0),
              DLGC_BUTTON);
    // A kind the stand-in does not draw is refused rather than shown wrongly.
    EXPECT_EQ(
        CreateWindow("BUTTON", "radio", WS_CHILD | 0x0004, 0, 0, 40, 20, owner, 0, 0, nullptr), 0);
}

TEST_F(ButtonTest, PushButtonsHaveOpenCornersAndTheDefaultASecondOutline) {
    HWND push = Make(BS_PUSHBUTTON, "", 10, 10, 60, 24);
    HWND def = Make(BS_DEFPUSHBUTTON, "", 100, 10, 60, 24);
    struct Probe {
        int x, y;
        uint32_t push, def;
    };
    static const Probe probes[] = {
        {0, 0, WHITE, WHITE},                           // corners are left out of the outline
        {59, 23, WHITE, WHITE},  {1, 0, BLACK, BLACK},  // the outline
        {0, 1, BLACK, BLACK},    {58, 23, BLACK, BLACK},
        {1, 1, WHITE, BLACK},  // highlight, or the default button's second outline
        {2, 2, WHITE, WHITE},    {57, 21, SHADOW, SHADOW},  // the shadow's inner line
        {58, 22, SHADOW, BLACK}, {30, 5, FACE, FACE},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(FramePixel(push, p.x, p.y), p.push) << p.x << "," << p.y;
        EXPECT_EQ(FramePixel(def, p.x, p.y), p.def) << p.x << "," << p.y;
    }
}

TEST_F(ButtonTest, ACheckBoxIsAThirteenPixelSquareThatCrossesWhenChecked) {
    HWND box = Make(BS_AUTOCHECKBOX, "", 10, 10, 120, 20);
    // The square is centred in the control's height with whole-number division: 7 / 2 gives 3, so
    // it covers rows 3 to 15.
    int top = (20 - 13) / 2;
    // One pass walks all four edges together; each corner is simply probed twice.
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(FramePixel(box, i, top), BLACK) << i;
        EXPECT_EQ(FramePixel(box, i, top + 12), BLACK) << i;
        EXPECT_EQ(FramePixel(box, 0, top + i), BLACK) << i;
        EXPECT_EQ(FramePixel(box, 12, top + i), BLACK) << i;
    }
    EXPECT_EQ(FramePixel(box, 13, top), WHITE);
    // The centre is probed while unchecked too, so that the black found there later must come from
    // the cross.
    EXPECT_EQ(FramePixel(box, 6, top + 6), WHITE);
    SendMessage(box, BM_SETCHECK, 1, 0);
    // Setting the check changes the state, and the frame is read only after any repaint it asked
    // for has been carried out.
    UpdateWindow(box);
    EXPECT_EQ(FramePixel(box, 6, top + 6), BLACK);
    EXPECT_EQ(FramePixel(box, 1, top + 1), BLACK);
    EXPECT_EQ(FramePixel(box, 11, top + 1), BLACK);
    // Two rows down, the diagonals pass through columns 2 and 10, so column 6 must still be white;
    // a filled square would fail here.
    EXPECT_EQ(FramePixel(box, 6, top + 2), WHITE);
}

TEST_F(ButtonTest, TheFocusIsADottedRectangleAroundTheCaption) {
    HWND push = Make(BS_PUSHBUTTON, "Focus", 10, 10, 80, 26);
    std::vector<uint32_t> before;
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 80; ++x)
            before.push_back(FramePixel(push, x, y));
    SetFocus(push);
    UpdateWindow(push);
    int changed = 0;
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 80; ++x) {
            if (FramePixel(push, x, y) == before[y * 80 + x]) continue;
            ++changed;
            EXPECT_EQ(FramePixel(push, x, y), BLACK) << x << "," << y;
            // Dotted: the next pixel along the row is never also a new dot.
            if (x + 1 < 80 && FramePixel(push, x + 1, y) != before[y * 80 + x + 1])
                ADD_FAILURE() << "two dots side by side at " << x << "," << y;
        }
    EXPECT_GT(changed, 10);
}

}  // namespace
}  // namespace controls_test
