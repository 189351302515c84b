// main_window.cpp: the entry point and message loop, the main window and its status bar, the
// start-up sequence behind WM_APPSTART, size changes and the orderly end.
#include "shell/main_window.h"

#include <algorithm>

#include "history/history.h"
#include "history/save_load.h"
#include "model/rules.h"
#include "model/score.h"
#include "resources/resource_ids.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/dialogs.h"
#include "shell/extras_commands.h"
#include "shell/extras_mode.h"
#include "shell/game_line.h"
#include "shell/game_tally.h"
#include "shell/hint_search.h"
#include "shell/shortcut_keys.h"
#include "view/card_images.h"
#include "view/changed_places.h"
#include "view/geometry.h"
#include "view/keyboard.h"
#include "view/paint.h"
#include "view/pointer.h"
#include "view/scroll.h"

namespace {

constexpr DWORD MINIMUM_FREE_MEMORY = 280000;
constexpr DWORD SPLASH_MS = 3000;

HINSTANCE programInstance;
HWND mainWindow;
HWND statusBar;

// Ends the program after a failure to get memory or to load the card set.
void FatalError(HWND window, LPCSTR text) {
    MessageBox(window, text, "FATAL ERROR", MB_OK);
    PostQuitMessage(0);
}

LRESULT OnCreate(HWND window) {
    if (GetFreeSpace(0) < MINIMUM_FREE_MEMORY) {
        // The window is still created; the loop ends at the quit message and the start-up
        // message is never posted.
        FatalError(window, "Not Enough Memory.");
        return 0;
    }
    score = 0;
    RECT client;
    GetClientRect(window, &client);
    int menuHeight = GetSystemMetrics(SM_CYMENU);
    statusBar = CreateWindow("STATIC", "", WS_CHILD | WS_BORDER | SS_RIGHT, client.left,
                             client.bottom - menuHeight, client.right - client.left, menuHeight,
                             window, 0, programInstance, nullptr);
    ShowWindow(statusBar, SW_SHOW);
    if (ExtrasMode()) {
        CreateGameLine(window);
        PlaceStatusBar(window);
    }
    SetStatusBarWindow(statusBar);
    ShowScore();
    PostMessage(window, WM_APPSTART, 0, 0);
    return 0;
}

LRESULT OnAppStart(HWND window) {
    HCURSOR previousCursor = SetCursor(LoadCursor(0, IDC_WAIT));
    DrawSplash();
    DWORD t0 = GetCurrentTime();
    DeleteCardImages();
    if (!LoadCardImages(currentSizeClass)) {
        SetCursor(previousCursor);
        DeleteCardImages();
        FatalError(window, "Not enough system memory.");
        return 0;
    }
    // The splash stays for at least three seconds, loading included, and no message is taken
    // meanwhile. The elapsed time is an unsigned difference, so a clock that wraps during the wait
    // still waits the full time.
    while (GetCurrentTime() - t0 < SPLASH_MS)
        WaitUntilTick(t0 + SPLASH_MS);
    SetCursor(previousCursor);

    variationFlags =
        static_cast<VariationFlags>(GetPrivateProfileInt(INI_SECTION, INI_KEY, 0, INI_FILE) &
                                    (VAR_REUSE_ONCE | VAR_FROM_FOUNDATION));
    scoringOn = 0;
    score = 0;
    ForgetCarriedCard();
    ResetKeyboardPlay();
    historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    if (historyBuffer == 0) {
        // The history must never be used without its block: this ends the program like the other
        // memory failures of the start-up.
        DeleteCardImages();
        FatalError(window, "Not Enough Memory.");
        return 0;
    }
    cachedMaxCharWidth = 0;
    cachedTextHeight = 0;
    PostMessage(window, WM_COMMAND, IDM_NEW, 0);
    return 0;
}

LRESULT OnSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    PlaceStatusBar(window);
    SizeClass newClass = ChooseSizeClassForClient(static_cast<int16_t>(client.right - client.left),
                                                  static_cast<int16_t>(client.bottom - client.top));
    ApplySizeClass(newClass);
    if (newClass == currentSizeClass) {
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    HCURSOR previousCursor = SetCursor(LoadCursor(0, IDC_WAIT));
    currentSizeClass = newClass;
    DeleteCardImages();
    if (!LoadCardImages(newClass)) {
        DeleteCardImages();
        FatalError(window, "Not enough system memory.");
        return 0;
    }
    SetCursor(previousCursor);
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}

LRESULT OnDestroy(HWND window) {
    // Exit and the close box leave the game in hand: with cards still to go, it was given up.
    EndGameInHand(0);
    // A card still carried when the window goes gives its private picture back too.
    ForgetCarriedCard();
    if (historyBuffer != 0) GlobalFree(historyBuffer);
    historyBuffer = 0;
    DeleteCardImages();
    WinHelp(window, "morvaine.hlp", HELP_QUIT, 0);
    WinHelp(window, "extras.hlp", HELP_QUIT, 0);
    PostQuitMessage(0);
    return 0;
}

int16_t PointX(LPARAM lParam) {
    return static_cast<int16_t>(LOWORD(lParam));
}
int16_t PointY(LPARAM lParam) {
    return static_cast<int16_t>(HIWORD(lParam));
}

}  // namespace

void PlaceStatusBar(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    int menuHeight = GetSystemMetrics(SM_CYMENU);
    int width = client.right - client.left;
    // In extras mode the game line takes the left of the bar and the score its right.
    int split = ScoreBarLeft(width);
    MoveWindow(statusBar, client.left + split, client.bottom - menuHeight, width - split,
               menuHeight, FALSE);
    PlaceGameLine(client.left, client.bottom - menuHeight, split, menuHeight);
}

HINSTANCE ProgramInstance() {
    return programInstance;
}
HWND MainWindow() {
    return mainWindow;
}

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    ProgramOptions options;
    if (!StartFromCommandLine(lpCmdLine, &options)) return COMMAND_LINE_ERROR;
    ChooseExtrasMode(options.extras);
    ChooseWinnableOnly(options.winnable);
    if (hPrevInstance == 0 && !RegisterMainClass(hInstance)) return 0;
    if (!StartInstance(hInstance, nCmdShow)) return 0;
    MSG msg{};
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

BOOL RegisterMainClass(HINSTANCE instance) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = MAINPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, "morvaine");
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszMenuName = "MainMenu";
    wc.lpszClassName = "MainClass";
    return RegisterClass(&wc) != 0;
}

BOOL StartInstance(HINSTANCE instance, int showCommand) {
    programInstance = instance;
    SetCardImageInstance(instance);
    ClearCardImages();
    currentSizeClass = ChooseSizeClassForScreen();
    ApplySizeClass(currentSizeClass);

    DLGPROC notice = MakeProcInstance(FREEMSGDLG, instance);
    DialogBox(instance, "FREEMSGDLG", 0, notice);
    FreeProcInstance(notice);

    int m = GetSystemMetrics(SM_CYMENU);
    int width = 10 * cardMetrics.cardWidth + 11 * cardMetrics.gap + 2 * m;
    int height = 4 * (m + cardMetrics.cardHeight);
    int x = (GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2;
    int y = m;
    mainWindow =
        CreateWindow("MainClass", "Morvaine (Forty Thieves)", WS_OVERLAPPEDWINDOW | WS_VSCROLL, x,
                     y, width, height, 0, ExtrasMenuForStart(instance), instance, nullptr);
    if (mainWindow == 0) return 0;
    if (ExtrasMode()) InitExtrasMenu(mainWindow);
    SetHistoryWindow(mainWindow, InvalidateChangedPlaces);
    SetSaveLoadContext(instance, mainWindow, PlaceDialog);
    ShowWindow(mainWindow, showCommand);
    SetScrollRange(mainWindow, SB_VERT, 0, SCROLL_MAX, FALSE);
    return 1;
}

void DrawSplash() {
    RECT client;
    GetClientRect(mainWindow, &client);
    HBRUSH green = CreateSolidBrush(RGB(0, 127, 0));
    HBITMAP logo = LoadBitmap(programInstance, "logo");
    BITMAP info{};
    if (logo != 0) GetObject(logo, sizeof(info), &info);

    HDC dc = GetDC(mainWindow);
    HGDIOBJ previousBrush = SelectObject(dc, green);
    Rectangle(dc, client.left, client.top, client.right + 1, client.bottom + 1);
    HDC memory = 0;
    HGDIOBJ previousBitmap = 0;
    if (logo != 0) {
        memory = CreateCompatibleDC(dc);
        previousBitmap = SelectObject(memory, logo);
        int w = client.right - client.left;
        int h = client.bottom - client.top;
        // The picture shrinks where three quarters of the client area is smaller than it, each
        // direction on its own, and is never enlarged.
        int dw = std::min(w * 3 / 4, info.bmWidth);
        int dh = std::min(h * 3 / 4, info.bmHeight);
        StretchBlt(dc, (w - dw) / 2, (h - dh) / 2, dw, dh, memory, 0, 0, info.bmWidth,
                   info.bmHeight, SRCCOPY);
        SelectObject(memory, previousBitmap);
    }
    SelectObject(dc, previousBrush);
    ReleaseDC(mainWindow, dc);
    if (memory != 0) DeleteDC(memory);
    if (logo != 0) DeleteObject(logo);
    DeleteObject(green);
}

LRESULT MAINPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_DESTROY: return OnDestroy(window);
    case WM_SIZE: return OnSize(window);
    case WM_PAINT: PaintTable(window); return 0;
    case WM_CLOSE:
        // No question to the player: closing ends the program at once.
        DestroyWindow(window);
        return 0;
    case WM_COMMAND: DispatchCommand(window, wParam, lParam); return 0;
    case WM_VSCROLL: HandleScroll(window, wParam, PointX(lParam)); return 0;
    case WM_MOUSEMOVE: HandleMove(window, wParam, PointX(lParam), PointY(lParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The class asks for double-clicks, and the second press acts exactly as a first one. A
        // press ends playing from the keyboard first.
        LeaveKeyboardPlay(window);
        HandlePress(window, PointX(lParam), PointY(lParam));
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // A press on the menu bar or the scroll bar ends it too; the press itself is the frame's.
        LeaveKeyboardPlay(window);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_KEYDOWN:
        // In extras mode a shortcut key is its menu item's command and nothing else.
        if (ExtrasMode() && HandleShortcutKey(window, wParam)) return 0;
        // The play keys act on the table, and every key still reaches the default handling, which
        // keeps Alt and F10 opening the menu exactly as before.
        HandleKey(window, wParam, lParam);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_KEYUP: KeyReleased(wParam); return DefWindowProc(window, message, wParam, lParam);
    case WM_KILLFOCUS: ForgetKeysPressed(); return DefWindowProc(window, message, wParam, lParam);
    case WM_INITMENU:
        // A menu opened from the keyboard would meet a lifted card: it goes back first. The keys
        // are the menu's until it closes.
        PutBackLiftedCard(window);
        ForgetKeysPressed();
        return DefWindowProc(window, message, wParam, lParam);
    case WM_SETCURSOR:
        // While a hint thinks the hourglass stays, whatever the pointer crosses.
        if (HintThinking()) {
            SetCursor(LoadCursor(0, IDC_WAIT));
            return TRUE;
        }
        return DefWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONUP: HandleRelease(window, PointX(lParam), PointY(lParam)); return 0;
    case WM_APPSTART: return OnAppStart(window);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
