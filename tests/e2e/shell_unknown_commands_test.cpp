// shell_unknown_commands_test.cpp: the commands 99 and 110, just outside the menu's identifiers,
// which no menu item can send. The program runs here in the test's own process on the headless
// host, and a command message is posted to its main window while it waits for input.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "history/history.h"
#include "model/score.h"
#include "model/table.h"
#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "shell/main_window.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/in_process.h"
#include "view/geometry.h"

namespace {

constexpr int STOCK_X = 39, STOCK_Y = 155;  // the middle of the large stock
constexpr int STATUS_TEXT_SIZE = 82;

// Everything the player could see of the program, and the game state a later paint would show.
struct Seen {
    std::vector<uint32_t> mainPixels;
    std::vector<UINT> menuFlags;
    std::string statusText;
    bool statusVisible = false;
    size_t windows = 0;
    TableState table{};
    int16_t score = 0, scoringOn = 0, historyCount = 0, scrollPosition = 0;
};

// Each item's state, the pop-ups' items after their bar item: greyed and checked marks.
void CollectMenu(const std::vector<inspect::MenuItemInfo>& items, std::vector<UINT>* flags) {
    for (const inspect::MenuItemInfo& item : items) {
        flags->push_back((item.greyed ? MF_GRAYED : 0) | (item.checked ? MF_CHECKED : 0));
        CollectMenu(item.items, flags);
    }
}

Seen Look() {
    Seen seen;
    HWND main = MainWindow();
    if (const gdi::Surface* screen = host::headless::OnScreen(inspect::SurfaceOf(main)))
        seen.mainPixels = screen->pixels;
    std::vector<inspect::WindowInfo> windows = inspect::Windows();
    for (const inspect::WindowInfo& w : windows)
        if (w.hwnd == main) CollectMenu(w.menu, &seen.menuFlags);
    HWND bar = GetDlgItem(main, 0);
    char text[STATUS_TEXT_SIZE] = {};
    GetWindowText(bar, text, sizeof text);
    seen.statusText = text;
    seen.statusVisible = IsWindowVisible(bar);
    seen.windows = windows.size();
    seen.table = tableState;
    seen.score = score;
    seen.scoringOn = scoringOn;
    seen.historyCount = historyCount;
    seen.scrollPosition = scrollPosition;
    return seen;
}

void ExpectSame(const Seen& before, const Seen& after) {
    EXPECT_EQ(after.mainPixels, before.mainPixels) << "the window looks different";
    EXPECT_EQ(after.menuFlags, before.menuFlags);
    EXPECT_EQ(after.statusText, before.statusText);
    EXPECT_EQ(after.statusVisible, before.statusVisible);
    EXPECT_EQ(after.windows, before.windows) << "a window opened or closed";
    EXPECT_EQ(std::memcmp(&after.table, &before.table, sizeof(TableState)), 0)
        << "the table changed";
    EXPECT_EQ(after.score, before.score);
    EXPECT_EQ(after.scoringOn, before.scoringOn);
    EXPECT_EQ(after.historyCount, before.historyCount);
    EXPECT_EQ(after.scrollPosition, before.scrollPosition);
}

TEST(UnknownCommands, NinetyNineAndOneHundredTenChangeNothing) {
    std::string folder = e2e::StartHeadlessInTempSettings();

    enum class Phase { Notice, Dealt, Played, Commanded, Done } phase = Phase::Notice;
    Seen before;
    host::headless::SetIdleHook([&]() {
        switch (phase) {
        case Phase::Notice: {
            // Return on the notice's OK button; the program then deals its first game.
            e2e::QueueReturnForTopWindow();
            phase = Phase::Dealt;
            return true;
        }
        case Phase::Dealt: {
            // One card turned from the stock, so that Undo is on offer and Redo is not.
            POINT origin{};
            inspect::ClientOriginInFrame(MainWindow(), &origin);
            host::Event click;
            click.surface = inspect::SurfaceOf(MainWindow());
            click.x = origin.x + STOCK_X;
            click.y = origin.y + STOCK_Y;
            click.kind = host::EventKind::ButtonDown;
            click.buttons = MK_LBUTTON;
            host::headless::QueueEvent(click);
            click.kind = host::EventKind::ButtonUp;
            click.buttons = 0;
            host::headless::QueueEvent(click);
            phase = Phase::Played;
            return true;
        }
        case Phase::Played:
            before = Look();
            PostMessage(MainWindow(), WM_COMMAND, 99, 0);
            PostMessage(MainWindow(), WM_COMMAND, 110, 0);
            host::headless::QueueEvent(
                host::Event{});  // back to the loop, which takes the posts first
            phase = Phase::Commanded;
            return true;
        case Phase::Commanded:
            ExpectSame(before, Look());
            phase = Phase::Done;
            return false;  // the host, starved, closes the main window
        case Phase::Done: return false;
        }
        return false;
    });
    char commandLine[] = "";
    int exitCode = WinMain(1, 0, commandLine, SW_SHOWNORMAL);
    host::headless::SetIdleHook(nullptr);

    EXPECT_EQ(phase, Phase::Done);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(before.historyCount, 2) << "the card turned before the commands";
    EXPECT_EQ(before.statusText, "Score: -1 ");
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing written to the settings folder";
    e2e::RemoveFolder(folder);
}

}  // namespace
