// user_fixture.h: a fresh headless screen for each window-manager test, windows of a recording
// class, and input aimed at client points.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/host/headless/headless.h"
#include "platform/win.h"
#include "tests/platform/user/message_log.h"

namespace usertest {

// The commands of the test menu (File: New, Open greyed, a separator, Exit; Help: About).
constexpr UINT ID_NEW = 101;
constexpr UINT ID_OPEN = 102;
constexpr UINT ID_EXIT = 103;
constexpr UINT ID_ABOUT = 201;

// Classes of the recording procedure: plain, with double clicks, with the test menu.
constexpr const char* PLAIN_CLASS = "Recorder";
constexpr const char* DBLCLK_CLASS = "RecorderDbl";
constexpr const char* MENU_CLASS = "RecorderMenu";

class UserTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A top-level window of `className`, not shown.
    HWND MakeWindow(const char* className = PLAIN_CLASS, DWORD style = WS_OVERLAPPEDWINDOW,
                    int x = 40, int y = 30, int width = 300, int height = 200);
    // The same, shown and painted, with the log cleared.
    HWND MakeShownWindow(const char* className = PLAIN_CLASS, DWORD style = WS_OVERLAPPEDWINDOW);
    HWND MakeChild(HWND parent, const char* className, DWORD style, int x, int y, int width,
                   int height, int id = 1);

    // Input at a client point of `hwnd` (its top-level window's surface), `delayMs` from now.
    void QueueMouse(host::EventKind kind, HWND hwnd, POINT client, uint32_t delayMs = 0);
    // Input at a screen point.
    void QueueMouseAtScreen(host::EventKind kind, POINT screen, uint32_t delayMs = 0);
    void QueueKey(int vk, unsigned modifiers = 0, uint32_t delayMs = 0);
    // Key down then up.
    void QueueKeyPress(int vk, unsigned modifiers = 0);
    void QueueReleaseOutside(uint32_t delayMs = 0);

    // A top-level window's framebuffer, and what the host shows of it.
    const gdi::Surface& Frame(HWND top);
    const gdi::Surface& OnScreen(HWND top);
    // The framebuffer pixel at a client point of `hwnd`.
    uint32_t ClientPixel(HWND hwnd, int x, int y);

    host::SurfaceId SurfaceOf(HWND top);

    // Plays `steps` the way the scripted runner does: each runs when the program waits for input
    // (inside menu and scroll-bar loops too). After the last one the program is told to quit, and
    // this returns once the message loop has ended.
    void PlayScript(const std::vector<std::function<void()>>& steps);
};

}  // namespace usertest
