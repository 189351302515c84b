// paint_benchmark.cpp: the cost of a full table paint and of one card blit into a small update
// region, on a window of the table's size on the headless host.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/win.h"

// No bitmap resources are loaded here.
const RESOURCETABLE programResources = {nullptr, 0};

namespace {

constexpr int WINDOW_WIDTH = 766;
constexpr int WINDOW_HEIGHT = 410;
constexpr int CARD_WIDTH = 71;
constexpr int CARD_HEIGHT = 96;
constexpr int CARDS_PER_PAINT = 60;

// A window's DC (drawing lands in its framebuffer at once), a card bitmap in a memory DC, and the
// green brush of the cloth.
struct Table {
    HWND window;
    HDC screen;
    HDC mem;
    HBITMAP card;
    HGDIOBJ original;
    HBRUSH green = CreateSolidBrush(RGB(0, 127, 0));

    explicit Table(const std::vector<RECT>& excluded = {}) {
        window = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, WINDOW_WIDTH,
                              WINDOW_HEIGHT, 0, 0, 0, nullptr);
        screen = GetDC(window);
        for (const RECT& r : excluded)
            ExcludeClipRect(screen, r.left, r.top, r.right, r.bottom);
        mem = CreateCompatibleDC(screen);
        card = CreateCompatibleBitmap(screen, CARD_WIDTH, CARD_HEIGHT);
        original = SelectObject(mem, card);
        RECT face{0, 0, CARD_WIDTH, CARD_HEIGHT};
        FillRect(mem, &face, GetStockObject(WHITE_BRUSH));
    }
    ~Table() {
        SelectObject(mem, original);
        DeleteDC(mem);
        DeleteObject(card);
        ReleaseDC(window, screen);
        DestroyWindow(window);
        DeleteObject(green);
    }
};

void BM_FullTablePaint(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        HGDIOBJ old = SelectObject(t.screen, t.green);
        Rectangle(t.screen, 0, 0, WINDOW_WIDTH + 1, WINDOW_HEIGHT + 1);
        SelectObject(t.screen, old);
        for (int i = 0; i < CARDS_PER_PAINT; ++i) {
            int x = (i % 10) * 76, y = (i / 10) * 18;
            BitBlt(t.screen, x, y, CARD_WIDTH, CARD_HEIGHT, t.mem, 0, 0, SRCCOPY);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullTablePaint)->Unit(benchmark::kMicrosecond);

// What a card drag leaves to repaint: two thin strips along the old image, (100,100)-(171,104) and
// (100,104)-(103,196); the clip is the window less everything around them.
void BM_CardBlitIntoTwoStrips(benchmark::State& state) {
    Table t({RECT{0, 0, WINDOW_WIDTH, 100}, RECT{0, 196, WINDOW_WIDTH, WINDOW_HEIGHT},
             RECT{0, 100, 100, 196}, RECT{171, 100, WINDOW_WIDTH, 196}, RECT{103, 104, 171, 196}});
    for (auto _ : state) {
        BitBlt(t.screen, 98, 98, CARD_WIDTH, CARD_HEIGHT, t.mem, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CardBlitIntoTwoStrips)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
