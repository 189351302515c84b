// controls_fixture.h: what the tests of the controls share: a script of steps run whenever the
// program waits for input, input aimed at a window, a recording dialog procedure, and looks at the
// screen.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless/headless.h"
#include "platform/user/window_internal.h"

namespace controls_test {

// Steps run one at a time each time the program would wait for input. A step either queues input
// (the program then runs until it waits again) or only looks; when none is left the host is
// starved, which closes the oldest window, so a test that loses its way still ends.
class Script {
  public:
    Script();
    ~Script();
    Script& then(std::function<void()> step);
    bool finished() const { return steps_.empty(); }

  private:
    std::deque<std::function<void()>> steps_;
};

// Input. Positions are client coordinates of `window`; the events go to its top-level surface.
void Press(HWND window, int x, int y);
void Release(HWND window, int x, int y);
void MoveTo(HWND window, int x, int y, bool held);
void ClickCentre(HWND window);
// A key pressed and released; modifiers are host::Modifier bits held meanwhile.
void Key(int vk, unsigned modifiers = 0);
// Typing: letters, digits and space pressed as their keys, other characters as typed text.
void Type(const std::string& text);
// The close box of a top-level window.
void CloseBox(HWND window);

// Runs the program's side until nothing is pending: queued input, posted messages and paints.
void Pump();

// The top-level window on top; 0 when there is none.
HWND TopWindow();
// The screen pixel (0x00RRGGBB) at a client point of `window`, as last presented.
uint32_t ScreenPixel(HWND window, int x, int y);
// The pixel at a client point of `window` in its framebuffer, drawn or not yet presented.
uint32_t FramePixel(HWND window, int x, int y);
// The kind inspection reports for a window's class.
std::string KindOf(HWND window);

// One message as a dialog procedure received it.
struct Logged {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Logged&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Logged& m);

// A dialog procedure that logs what it gets and hands each message to `react`, whose answer it
// returns; without `react`, it answers FALSE to everything but ends the dialog on WM_COMMAND
// IDOK and IDCANCEL with their ids.
struct RecordingDialog {
    static std::vector<Logged> log;
    static std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> react;
    static BOOL Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static void Reset();
    // The logged messages among `wanted`, in order.
    static std::vector<Logged> Only(std::initializer_list<UINT> wanted);
};

// A window of a plain class of the test's own, to own dialogs and message boxes; its messages are
// logged too.
HWND MakeOwner();
extern std::vector<Logged> ownerLog;

// The owner's and the recording dialog's messages in the order they came, each tagged "owner" or
// "dialog" and the message, for sequences across the two windows.
extern std::vector<std::pair<std::string, UINT>> timeline;

// Every test starts with the host as at program start and leaves no window behind.
class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace controls_test
