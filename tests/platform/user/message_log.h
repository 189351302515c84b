// message_log.h: a recording window procedure for message-sequence tests: each message is logged
// with how it came, and a sequence is compared with a table of expectations.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/win.h"

namespace usertest {

enum class How { Sent, Posted, Default, InBeginPaint };

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    How how;
};

// One expected message. With `checkWParam` the wParam must match too.
struct Expected {
    UINT message;
    How how = How::Sent;
    bool checkWParam = false;
    WPARAM wParam = 0;
};

// The recording procedure: logs, then lets `Handler` answer or calls DefWindowProc (logging what
// that sends as How::Default).
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A test's own answer for a message; std::nullopt leaves it to DefWindowProc.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
void SetHandler(Handler handler);

// The log, cleared by ClearLog. Messages in the ignored set are not logged.
const std::vector<Logged>& Log();
void ClearLog();
void IgnoreMessages(std::set<UINT> messages);

// Calls BeginPaint with what it sends logged as How::InBeginPaint.
HDC LoggedBeginPaint(HWND hwnd, PAINTSTRUCT* ps);
// Dispatches a message taken from the queue, logged as How::Posted at the top level.
LONG LoggedDispatch(const MSG& msg);
// Takes and dispatches everything waiting (PeekMessage), then returns.
void PumpMessages();

// Compares the log of `hwnd` (0: every window) with `expected`; the message lists both when they
// differ.
::testing::AssertionResult SequenceIs(HWND hwnd, const std::vector<Expected>& expected);
// The same for a log already picked out.
::testing::AssertionResult SequenceIs(const std::vector<Logged>& actual,
                                      const std::vector<Expected>& expected);

std::string MessageName(UINT message);

}  // namespace usertest
