// placement_test.cpp: a window and its frame moved in as far as keeps them on the usable area.
#include <gtest/gtest.h>

#include "platform/host/sdl/placement.h"

namespace host::sdl {
namespace {

TEST(Placement, AWindowAndItsFrameAreMovedInAsLittleAsKeepsThemOnTheArea) {
    // openbox's frame: a pixel at each side, a 20-pixel title bar and a 5-pixel bottom edge.
    const FrameExtents openbox{1, 1, 20, 5};
    const SDL_Rect screen{0, 0, 1920, 1080};
    const SDL_Rect belowAPanel{0, 30, 1920, 1050};
    struct Case {
        const char* what;
        SDL_Point at;
        int width, height;
        FrameExtents frame;
        SDL_Rect area;
        SDL_Point placed;
    };
    const Case cases[] = {
        {"fits where asked", {100, 200}, 800, 600, openbox, screen, {100, 200}},
        {"fits with its frame flush", {1, 20}, 1918, 1055, openbox, screen, {1, 20}},
        {"below the screen: up till the frame's foot is on it",
         {55, 123},
         1812,
         975,
         openbox,
         screen,
         {55, 100}},
        {"right of the screen", {1500, 100}, 600, 400, openbox, screen, {1319, 100}},
        {"its title bar above the screen", {-40, 5}, 600, 400, openbox, screen, {1, 20}},
        {"under a panel at the top", {100, 10}, 600, 400, openbox, belowAPanel, {100, 50}},
        {"above the foot of the area", {100, 900}, 600, 400, openbox, belowAPanel, {100, 675}},
        {"taller than the area: its title bar stays on it",
         {100, 300},
         600,
         1200,
         openbox,
         screen,
         {100, 20}},
        {"wider than the area: its left edge stays on it",
         {300, 100},
         2000,
         400,
         openbox,
         screen,
         {1, 100}},
        {"without a frame: the window's own edges",
         {-5, 700},
         600,
         400,
         FrameExtents{},
         screen,
         {0, 680}},
    };
    for (const Case& c : cases) {
        SDL_Point placed = FitInArea(c.at, c.width, c.height, c.frame, c.area);
        EXPECT_EQ(placed.x, c.placed.x) << c.what;
        EXPECT_EQ(placed.y, c.placed.y) << c.what;
    }
}

}  // namespace
}  // namespace host::sdl
