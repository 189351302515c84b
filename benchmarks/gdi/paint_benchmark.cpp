// paint_benchmark.cpp: the cost of a full table paint and of one card blit into a small update
// region, on a window-sized surface.
#include <benchmark/benchmark.h>

#include "platform/gdi/gdi_internal.h"

// No bitmap resources are loaded here.
const RESOURCETABLE programResources = {nullptr, 0};

namespace {

constexpr int WINDOW_WIDTH = 766;
constexpr int WINDOW_HEIGHT = 410;
constexpr int CARD_WIDTH = 71;
constexpr int CARD_HEIGHT = 96;
constexpr int CARDS_PER_PAINT = 60;

// A window surface, a card bitmap in a memory DC, and the green brush of the cloth.
struct Table {
    gdi::Surface window{WINDOW_WIDTH, WINDOW_HEIGHT};
    HDC screen;
    HDC mem;
    HBITMAP card;
    HGDIOBJ original;
    HBRUSH green = CreateSolidBrush(RGB(0, 127, 0));

    explicit Table(const gdi::Region& clip) {
        screen = gdi::CreateSurfaceDC(&window, 0, 0, clip);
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
        gdi::DeleteSurfaceDC(screen);
        DeleteObject(green);
    }
};

void BM_FullTablePaint(benchmark::State& state) {
    Table t(gdi::Region(RECT{0, 0, WINDOW_WIDTH, WINDOW_HEIGHT}));
    for (auto _ : state) {
        HGDIOBJ old = SelectObject(t.screen, t.green);
        Rectangle(t.screen, 0, 0, WINDOW_WIDTH + 1, WINDOW_HEIGHT + 1);
        SelectObject(t.screen, old);
        for (int i = 0; i < CARDS_PER_PAINT; ++i) {
            int x = (i % 10) * 76, y = (i / 10) * 18;
            BitBlt(t.screen, x, y, CARD_WIDTH, CARD_HEIGHT, t.mem, 0, 0, SRCCOPY);
        }
        benchmark::DoNotOptimize(t.window.pixels.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullTablePaint)->Unit(benchmark::kMicrosecond);

// What a card drag leaves to repaint: two thin strips along the old image.
void BM_CardBlitIntoTwoStrips(benchmark::State& state) {
    gdi::Region update(RECT{100, 100, 171, 104});
    update.add(RECT{100, 104, 103, 196});
    Table t(update);
    for (auto _ : state) {
        BitBlt(t.screen, 98, 98, CARD_WIDTH, CARD_HEIGHT, t.mem, 0, 0, SRCCOPY);
        benchmark::DoNotOptimize(t.window.pixels.data());
    }
}
BENCHMARK(BM_CardBlitIntoTwoStrips)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
