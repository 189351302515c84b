// host_fixture.cpp: starting the SDL host on Xvfb for a test, and comparing pictures.
#include "tests/sdl/host_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/host/sdl/sdl_host.h"

namespace sdltest {

namespace {

// Brings up an X server, a probe and the SDL host for each test, takes them down again, and gives
// tests the means to show surfaces, send input and compare pictures. The order in SetUp matters:
// DISPLAY and the scale are in the environment before the probe and the host are created, and
// beforeStart runs between those two. Showing a surface or looking for a window runs settle and
// drops the events it returns, so a test must collect the events it cares about before making
// those calls.
constexpr int WINDOW_WAIT_MS = 3000;
constexpr int SETTLE_STEP_MS = 50;

}  // namespace

void HostOnXvfb::SetUp() {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh)";
    if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh)";
    std::string error;
    server_ = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error, sharedMemory());
    ASSERT_TRUE(server_) << error;
    setenv("DISPLAY", server_->display().c_str(), 1);
    setenv("MORVAINE_SCALE", std::to_string(scale()).c_str(), 1);
    probe_ = std::make_unique<XProbe>();
    ASSERT_TRUE(probe_->connected());
    beforeStart();
    // A failed ASSERT inside beforeStart returns only from beforeStart, so the failure has to be
    // looked up here to keep the host from starting.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(host::sdl::Start());
    started_ = true;
    ASSERT_EQ(host::sdl::Scale(), scale());
}

void HostOnXvfb::TearDown() {
    // TearDown also runs after a skip or a failed assertion in SetUp, when the host may never have
    // started.
    if (started_) host::sdl::Stop();
    // The probe goes before the server it is connected to.
    probe_.reset();
    server_.reset();
    unsetenv("MORVAINE_SCALE");
}

std::vector<host::Event> HostOnXvfb::settle(int ms) {
    host::WaitUntilTick(host::TickMs() + static_cast<uint32_t>(ms));
    std::vector<host::Event> events;
    host::Event event;
    while (host::NextEvent(&event, false))
        events.push_back(event);
    return events;
}

unsigned long HostOnXvfb::windowOf(const std::string& title) {
    // Counts only the settling time, so there are at most 3000 / 50 = 60 tries.
    for (int waited = 0; waited < WINDOW_WAIT_MS; waited += SETTLE_STEP_MS) {
        if (unsigned long window = probe_->findWindow(title)) return window;
        settle(SETTLE_STEP_MS);
    }
    ADD_FAILURE() << "no window titled " << title;
    return 0;
}

host::SurfaceId HostOnXvfb::showSurface(int x, int y, const gdi::Surface& frame, const char* title,
                                        host::SurfaceId owner, host::SurfaceKind kind) {
    host::SurfaceId id = host::CreateSurface(x, y, frame.width, frame.height, title, owner, kind);
    EXPECT_NE(id, 0);
    host::ShowSurface(id, true);
    present(id, frame, RECT{0, 0, frame.width, frame.height});
    settle();
    return id;
}

void HostOnXvfb::present(host::SurfaceId id, const gdi::Surface& pixels, const RECT& dirty) {
    // Each id keeps one Surface on the heap, so its address stays the same when the map grows or
    // new pixels are assigned. The map is not cleared in TearDown, so the framebuffers outlive the
    // host's Stop.
    std::unique_ptr<gdi::Surface>& kept = frames_[id];
    if (!kept) kept = std::make_unique<gdi::Surface>();
    *kept = pixels;
    host::Present(id, *kept, dirty);
}

void HostOnXvfb::xdotool(const std::string& arguments) {
    // On failure this returns only from the helper; the calling test runs on, marked as failed.
    ASSERT_TRUE(RunShell("xdotool " + arguments)) << "xdotool " << arguments;
}

std::string HostOnXvfb::windowPoint(unsigned long window, int x, int y) const {
    int s = scale();
    std::ostringstream out;
    // At scale 2, pixel 25 gives 25 * 2 + 1 = 51: divided as integers that is 25 again, while
    // rounding 25.5 would give 26.
    out << "--window " << window << ' ' << x * s + s - 1 << ' ' << y * s + s - 1;
    return out.str();
}

gdi::Surface Pattern(int width, int height, uint32_t seed) {
    gdi::Surface picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // One step right adds 7 to red and one step down adds 13 to green, modulo 256. With
            // seed 1, pixel (1, 2) is 0x2F7403.
            uint32_t r = (x * 7 + seed * 40) & 0xFF, g = (y * 13 + seed * 90) & 0xFF;
            uint32_t b = (x * y + seed) & 0xFF;
            picture.at(x, y) = (r << 16) | (g << 8) | b;
        }
    return picture;
}

gdi::Surface Enlarged(const gdi::Surface& frame, int scale) {
    gdi::Surface big(frame.width * scale, frame.height * scale);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            big.at(x, y) = frame.at(x / scale, y / scale);
    return big;
}

std::string Difference(const gdi::Surface& expected, const gdi::Surface& actual) {
    std::ostringstream out;
    // Sizes come first, since the loop below reads both pictures at the same coordinates.
    if (expected.width != actual.width || expected.height != actual.height) {
        out << "size " << actual.width << "x" << actual.height << ", expected " << expected.width
            << "x" << expected.height;
        return out.str();
    }
    int wrong = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            if (expected.at(x, y) == actual.at(x, y)) continue;
            if (wrong++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, "first at (%d, %d): %06X, expected %06X", x, y,
                              actual.at(x, y), expected.at(x, y));
                out << text;
            }
        }
    if (wrong) out << "; " << wrong << " pixels differ";
    return out.str();
}

std::vector<host::Event> OfKind(const std::vector<host::Event>& events, host::EventKind kind) {
    std::vector<host::Event> chosen;
    for (const host::Event& e : events)
        if (e.kind == kind) chosen.push_back(e);
    return chosen;
}

double ProcessorSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which ends at the last ')': utime and stime are the
    // 12th and 13th of them.
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // Stops early if fields run out, leaving the missing times at zero.
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12) utime = std::stoll(field);
        if (i == 13) stime = std::stoll(field);
    }
    // Both times are in clock ticks: 150 + 50 ticks at 100 a second make 2.0 seconds.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace sdltest
