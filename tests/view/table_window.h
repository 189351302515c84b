// table_window.h: a main window of the tests' own class, routed to the view's handlers, with a
// status bar child, the placeholder card set loaded, and ways to read what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/win.h"
#include "view/geometry.h"

// A set of client pixels, row by row: true where the pixel belongs.
struct PixelSet {
    int width = 0, height = 0;
    std::vector<bool> bits;

    PixelSet(int w, int h) : width(w), height(h), bits(static_cast<size_t>(w) * h, false) {}
    void Add(const RECT& r);
    bool Has(int x, int y) const { return bits[static_cast<size_t>(y) * width + x]; }
    bool operator==(const PixelSet& other) const { return bits == other.bits; }
};

// Where a PixelSet differs from another, for failure messages: the first few differing pixels.
std::string DescribeDifference(const PixelSet& actual, const PixelSet& expected);

class TableWindowTest : public testing::Test {
  protected:
    // Client size of the test window: room for the large class with its status bar.
    static constexpr int CLIENT_WIDTH = 780;
    static constexpr int CLIENT_HEIGHT = 600;

    void SetUp() override;
    void TearDown() override;

    // Applies the class and loads its placeholder set (deleting the one before).
    void UseSizeClass(SizeClass sizeClass);
    // Invalidates the whole client area and paints it now.
    void PaintWhole();
    // Dispatches every pending message, so that the screen shows the last drawing.
    void Settle();
    // The client pixel (x, y) as the screen shows it, 0x00RRGGBB.
    uint32_t Pixel(int x, int y);
    // The whole client area as the screen shows it, row by row.
    std::vector<uint32_t> Client();
    // The pixels of the main window's update region now, as the window manager holds it.
    PixelSet PendingUpdate();
    // Makes the next paints mark the update region instead of painting the table.
    void ProbeNextPaints(bool probe);
    // Pixels of the update region a paint in probe mode left, read from the screen.
    PixelSet ProbedPixels();
    // How many pixels of the card place at (x, y), w x h from its top-left corner at (dx, dy) of
    // the picture, differ from the placeholder picture of index.
    int CardMismatches(int index, int x, int y, int dx = 0, int dy = 0, int w = -1, int h = -1);

    // Twelve rounds of: scribble over the whole client area, invalidate a few random rectangles,
    // paint them; each round, inside the rectangles exactly the pixels of a whole paint must show.
    void ExpectPartialRepaintsMatchWhole(unsigned seed);

    // Sends a mouse message with the left button held (or not) at (x, y).
    void Mouse(UINT message, int x, int y, WPARAM keys = MK_LBUTTON);
    // Sends WM_KEYDOWN of the key, as the window with the focus receives it.
    void Key(WPARAM key);

    HWND window = 0;
    HWND statusBar = 0;
};

// The colour a probing paint fills its update region with; used by no card and not by the cloth.
constexpr uint32_t PROBE_PIXEL = 0x010203;
constexpr uint32_t GREEN_PIXEL = 0x007F00;
constexpr uint32_t WHITE_PIXEL = 0xFFFFFF;
constexpr uint32_t BLACK_PIXEL = 0x000000;
