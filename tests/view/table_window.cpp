// table_window.cpp: the tests' main window, its procedure and the readers of the screen.
#include "tests/view/table_window.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "history/history.h"
#include "model/rules.h"
#include "model/score.h"
#include "platform/inspect.h"
#include "tests/view/placeholder_cards.h"
#include "tests/view/table_setup.h"
#include "view/card_images.h"
#include "view/keyboard.h"
#include "view/paint.h"
#include "view/pointer.h"
#include "view/scroll.h"

namespace {

// Puts a real window around the view's handlers, so that tests can send it messages and read the
// resulting pixels. SetUp builds the window, its status bar and a fresh table state, and TearDown
// takes them down. Messages reach TestTableProc directly, through SendMessage and UpdateWindow, or
// from the queue when Settle empties it. For WM_PAINT the probing flag chooses between the view's
// own painting and a flat fill that marks the update region.
constexpr HINSTANCE TEST_INSTANCE = 1;
constexpr LPCSTR TEST_CLASS = "ViewTestClass";
// Frame, caption and vertical scroll bar around the client area of a window without a menu.
constexpr int FRAME_WIDTH = 24;
constexpr int FRAME_HEIGHT = 27;

// Holds until the next call of ProbeNextPaints, not for a single paint.
bool probing = false;

void ProbePaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(RGB(0x01, 0x02, 0x03));
    // The rectangle is the whole client area, but BeginPaint clips the DC to the update region, so
    // only that region takes the colour.
    FillRect(dc, &client, brush);
    EndPaint(window, &paint);
    DeleteObject(brush);
}

int16_t X(LPARAM l) {
    return static_cast<int16_t>(LOWORD(l));
}
int16_t Y(LPARAM l) {
    return static_cast<int16_t>(HIWORD(l));
}

LRESULT TestTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        if (probing)
            ProbePaint(window);
        else
            PaintTable(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        LeaveKeyboardPlay(window);
        HandlePress(window, X(lParam), Y(lParam));
        return 0;
    case WM_KEYDOWN:
        HandleKey(window, wParam, lParam);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_MOUSEMOVE: HandleMove(window, wParam, X(lParam), Y(lParam)); return 0;
    case WM_LBUTTONUP: HandleRelease(window, X(lParam), Y(lParam)); return 0;
    case WM_VSCROLL: HandleScroll(window, wParam, X(lParam)); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

void RegisterTestClass() {
    // A class name can be registered only once in a process, while SetUp runs for every test.
    static bool registered = false;
    if (registered) return;
    WNDCLASS wc{};
    // Without CS_DBLCLKS the second press of a fast pair would arrive as a plain WM_LBUTTONDOWN,
    // never as WM_LBUTTONDBLCLK.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TestTableProc;
    wc.hInstance = TEST_INSTANCE;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = TEST_CLASS;
    registered = RegisterClass(&wc) != 0;
    ASSERT_TRUE(registered);
}

}  // namespace

// Right and bottom are exclusive, as in GDI, and parts outside the set are cut off: a rectangle
// from x = -20 to 5 adds columns 0 to 4.
void PixelSet::Add(const RECT& r) {
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x)
            bits[static_cast<size_t>(y) * width + x] = true;
}

std::string DescribeDifference(const PixelSet& actual, const PixelSet& expected) {
    std::ostringstream out;
    int shown = 0;
    for (int y = 0; y < actual.height && shown < 8; ++y)
        for (int x = 0; x < actual.width && shown < 8; ++x)
            if (actual.Has(x, y) != expected.Has(x, y)) {
                out << "(" << x << "," << y << ")" << (actual.Has(x, y) ? " extra" : " missing")
                    << "; ";
                ++shown;
            }
    return out.str();
}

void TableWindowTest::SetUp() {
    RegisterTestClass();
    window = CreateWindow(TEST_CLASS, "Table", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0,
                          CLIENT_WIDTH + FRAME_WIDTH, CLIENT_HEIGHT + FRAME_HEIGHT, 0, 0,
                          TEST_INSTANCE, nullptr);
    ASSERT_NE(window, 0);
    RECT client;
    GetClientRect(window, &client);
    ASSERT_EQ(client.right, CLIENT_WIDTH);
    ASSERT_EQ(client.bottom, CLIENT_HEIGHT);
    int menuHeight = GetSystemMetrics(SM_CYMENU);
    statusBar =
        CreateWindow("STATIC", "", WS_CHILD | WS_BORDER | SS_RIGHT, 0, CLIENT_HEIGHT - menuHeight,
                     CLIENT_WIDTH, menuHeight, window, 0, TEST_INSTANCE, nullptr);
    ASSERT_NE(statusBar, 0);
    ShowWindow(statusBar, SW_SHOW);
    SetStatusBarWindow(statusBar);
    ShowWindow(window, SW_SHOW);
    SetScrollRange(window, SB_VERT, 0, SCROLL_MAX, FALSE);

    EmptyTable();
    variationFlags = 0;
    scrollPosition = 0;
    score = 0;
    scoringOn = 1;
    cachedMaxCharWidth = 0;
    cachedTextHeight = 0;
    historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    SetHistoryWindow(0);
    ResetHistory();
    ResetKeyboardPlay();
    SetCardImageInstance(TEST_INSTANCE);
    ClearCardImages();
    UseSizeClass(SIZE_LARGE);
    Settle();
}

// googletest calls this even if SetUp stopped at a failed assertion, hence the checks for 0.
// Destroying the window destroys its status bar child too.
void TableWindowTest::TearDown() {
    ForgetCarriedCard();
    ResetKeyboardPlay();
    DeleteCardImages();
    if (window != 0) DestroyWindow(window);
    Settle();
    if (historyBuffer != 0) GlobalFree(historyBuffer);
    historyBuffer = 0;
    scrollPosition = 0;
    SetStatusBarWindow(0);
}

void TableWindowTest::UseSizeClass(SizeClass sizeClass) {
    // CardMismatches picks its reference picture by this value, so it has to change together with
    // the loaded set.
    currentSizeClass = sizeClass;
    ApplySizeClass(sizeClass);
    DeleteCardImages();
    ASSERT_TRUE(LoadCardImages(sizeClass));
}

void TableWindowTest::PaintWhole() {
    // UpdateWindow sends WM_PAINT only when the update region is not empty, so the area must be
    // invalidated first.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    Settle();
}

void TableWindowTest::Settle() {
    MSG msg;
    // The 0 takes messages for all windows of the thread. WM_PAINT keeps coming while a region is
    // invalid, so the loop ends only if the paint handler validates it.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

uint32_t TableWindowTest::Pixel(int x, int y) {
    return inspect::ClientPixel(window, x, y);
}

std::vector<uint32_t> TableWindowTest::Client() {
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(CLIENT_WIDTH) * CLIENT_HEIGHT);
    gdi::Surface screen;
    bool shown = inspect::ClientPixels(window, &screen);
    for (int y = 0; y < CLIENT_HEIGHT; ++y)
        for (int x = 0; x < CLIENT_WIDTH; ++x)
            pixels.push_back(shown && screen.contains(x, y) ? screen.at(x, y) & 0xFFFFFF
                                                            : 0xFFFFFFFF);
    return pixels;
}

void TableWindowTest::ProbeNextPaints(bool probe) {
    probing = probe;
}

PixelSet TableWindowTest::ProbedPixels() {
    PixelSet set(CLIENT_WIDTH, CLIENT_HEIGHT);
    for (int y = 0; y < CLIENT_HEIGHT; ++y)
        for (int x = 0; x < CLIENT_WIDTH; ++x)
            if (Pixel(x, y) == PROBE_PIXEL)
                set.bits[static_cast<size_t>(y) * CLIENT_WIDTH + x] = true;
    return set;
}

PixelSet TableWindowTest::PendingUpdate() {
    PixelSet set(CLIENT_WIDTH, CLIENT_HEIGHT);
    for (const RECT& r : inspect::UpdateRects(window))
        set.Add(r);
    return set;
}

int TableWindowTest::CardMismatches(int index, int x, int y, int dx, int dy, int w, int h) {
    if (w < 0) w = cardMetrics.cardWidth - dx;
    if (h < 0) h = cardMetrics.cardHeight - dy;
    int mismatches = 0;
    for (int j = dy; j < dy + h; ++j)
        for (int i = dx; i < dx + w; ++i)
            if (Pixel(x + i, y + j) != PlaceholderPixel(currentSizeClass, index, i, j))
                ++mismatches;
    return mismatches;
}

void TableWindowTest::Mouse(UINT message, int x, int y, WPARAM keys) {
    // The WORD casts let negative coordinates through: -5 is packed as 0xFFFB, and X() turns it
    // back into -5.
    SendMessage(window, message, keys, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
}

void TableWindowTest::Key(WPARAM key) {
    SendMessage(window, WM_KEYDOWN, key, 1);
}

void TableWindowTest::ExpectPartialRepaintsMatchWhole(unsigned seed) {
    PaintWhole();
    const std::vector<uint32_t> whole = Client();
    std::mt19937 random(seed);
    // Corners may lie up to 20 pixels outside the client area, so clipped rectangles are covered
    // as well.
    std::uniform_int_distribution<int> xs(-20, CLIENT_WIDTH + 20), ys(-20, CLIENT_HEIGHT + 20);
    std::uniform_int_distribution<int> counts(1, 6);
    for (int round = 0; round < 12; ++round) {
        // Scribble over everything, then repaint only some rectangles.
        HDC dc = GetDC(window);
        HBRUSH scribble = CreateSolidBrush(RGB(0x01, 0x02, 0x03));
        RECT all{0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
        // Drawing through GetDC adds nothing to the update region, so only the rectangles below
        // get repainted.
        FillRect(dc, &all, scribble);
        ReleaseDC(window, dc);
        DeleteObject(scribble);
        PixelSet invalid(CLIENT_WIDTH, CLIENT_HEIGHT);
        for (int k = counts(random); k > 0; --k) {
            int x1 = xs(random), x2 = xs(random), y1 = ys(random), y2 = ys(random);
            RECT r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
            InvalidateRect(window, &r, TRUE);
            invalid.Add(r);
        }
        UpdateWindow(window);
        Settle();
        const std::vector<uint32_t> now = Client();
        int wrong = 0;
        for (int y = 0; y < CLIENT_HEIGHT; ++y)
            for (int x = 0; x < CLIENT_WIDTH; ++x) {
                // Outside the rectangles the scribble must survive, which shows that the painting
                // kept to its region.
                uint32_t expected = invalid.Has(x, y) ? whole[y * CLIENT_WIDTH + x] : PROBE_PIXEL;
                if (now[y * CLIENT_WIDTH + x] != expected) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "round " << round;
    }
}
