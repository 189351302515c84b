// view_benchmark.cpp: the cost of a whole paint of a full table at the large size, of one drag step
// (the carried picture drawn at the pointer and the strips it uncovers repainted), and of what a
// player does most besides: a stock turn, an Undo with its Redo, a click that moves a card. Each
// includes painting and presenting to the headless host. A drag step is meant to cost at most a
// tenth of a whole paint, and each action well under a millisecond.
#include <benchmark/benchmark.h>

#include "history/history.h"
#include "model/table.h"
#include "platform/win.h"
#include "tests/view/table_setup.h"
#include "view/card_images.h"
#include "view/geometry.h"
#include "view/paint.h"
#include "view/pointer.h"

namespace {

constexpr HINSTANCE BENCH_INSTANCE = 1;

LRESULT BenchTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintTable(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// A main window of 780 x 560 client pixels with the large card set loaded and a full table:
// 40 cards in the columns, 35 in the waste, 8 foundations.
HWND OpenTable() {
    static HWND window = 0;
    if (window != 0) return window;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = BenchTableProc;
    wc.hInstance = BENCH_INSTANCE;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ViewBenchClass";
    RegisterClass(&wc);
    window = CreateWindow("ViewBenchClass", "Table", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 804,
                          587, 0, 0, BENCH_INSTANCE, nullptr);
    ShowWindow(window, SW_SHOW);
    historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    SetHistoryWindow(window);
    SetCardImageInstance(BENCH_INSTANCE);
    ClearCardImages();
    currentSizeClass = SIZE_LARGE;
    ApplySizeClass(SIZE_LARGE);
    LoadCardImages(SIZE_LARGE);
    FullTable();
    ResetHistory();
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    return window;
}

void BM_WholePaint(benchmark::State& state) {
    HWND window = OpenTable();
    for (auto _ : state) {
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    }
}
BENCHMARK(BM_WholePaint)->Unit(benchmark::kMicrosecond);

void BM_DragStep(benchmark::State& state) {
    HWND window = OpenTable();
    POINT top = PilePosition(3, static_cast<int16_t>(PileCount(3) - 1));
    int16_t x = static_cast<int16_t>(top.x + 30), y = static_cast<int16_t>(top.y + 40);
    HandlePress(window, x, y);
    int step = 0;
    for (auto _ : state) {
        // Back and forth by a few pixels each way, as a hand moves the mouse.
        int16_t dx = static_cast<int16_t>(step % 2 == 0 ? 4 : 0);
        int16_t dy = static_cast<int16_t>(step % 2 == 0 ? 3 : 0);
        HandleMove(window, MK_LBUTTON, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy));
        ++step;
    }
    PutBackCarriedCard(window);
    UpdateWindow(window);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// Presses and releases the button at (x, y) of the table, as a click, and shows the result.
void Click(HWND window, int16_t x, int16_t y) {
    HandlePress(window, x, y);
    HandleRelease(window, x, y);
    UpdateWindow(window);
}

POINT MiddleOf(POINT place) {
    return POINT{place.x + cardMetrics.cardWidth / 2, place.y + cardMetrics.cardHeight / 2};
}

void BM_StockTurn(benchmark::State& state) {
    HWND window = OpenTable();
    POINT stock = MiddleOf(PilePosition(PILE_STOCK, 0));
    for (auto _ : state) {
        if (PileCount(PILE_STOCK) == 0) {
            state.PauseTiming();
            FullTable();
            ResetHistory();
            state.ResumeTiming();
        }
        Click(window, static_cast<int16_t>(stock.x), static_cast<int16_t>(stock.y));
    }
}
BENCHMARK(BM_StockTurn)->Unit(benchmark::kMicrosecond);

// Both repaint the whole table, as the menu's commands do.
void BM_UndoAndRedo(benchmark::State& state) {
    HWND window = OpenTable();
    FullTable();
    ResetHistory();
    POINT stock = MiddleOf(PilePosition(PILE_STOCK, 0));
    Click(window, static_cast<int16_t>(stock.x), static_cast<int16_t>(stock.y));
    for (auto _ : state) {
        UndoMove(0);
        UpdateWindow(window);
        RedoMove();
        UpdateWindow(window);
    }
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMicrosecond);

// A click on column 3's top card, which moves it where it can go or leaves it where it was.
void BM_ClickToMove(benchmark::State& state) {
    HWND window = OpenTable();
    FullTable();
    ResetHistory();
    for (auto _ : state) {
        POINT top = MiddleOf(PilePosition(3, static_cast<int16_t>(PileCount(3) - 1)));
        Click(window, static_cast<int16_t>(top.x), static_cast<int16_t>(top.y));
        if (PileCount(3) <= 1) {
            state.PauseTiming();
            FullTable();
            ResetHistory();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ClickToMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
