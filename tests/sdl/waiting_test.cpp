// waiting_test.cpp: the SDL host uses no processor while it waits, its clock, and its clipboard.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "tests/sdl/host_fixture.h"

namespace sdltest {
namespace {

using host::Event;
using host::EventKind;

// The first wait below is ended by a shell "sleep 2", so the two values must change together.
constexpr uint32_t IDLE_MS = 2000;
// Processor time allowed for two idle seconds: a few scheduler ticks, where spinning takes all.
constexpr double IDLE_PROCESSOR_SECONDS = 0.05;

TEST_F(HostOnXvfb, WaitingForInputUsesNoProcessor) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine idle");
    unsigned long window = windowOf("Morvaine idle");

    ASSERT_TRUE(RunShell("(sleep 2; xdotool mousemove --window " + std::to_string(window) +
                         " 7 7) >/dev/null 2>&1 &"));
    double before = ProcessorSeconds();
    uint32_t start = host::TickMs();
    Event event;
    do {
        ASSERT_TRUE(host::NextEvent(&event, true));
    } while (event.kind != EventKind::MouseMove);
    uint32_t waited = host::TickMs() - start;
    double used = ProcessorSeconds() - before;
    std::printf("NextEvent waited %u ms using %.3f s of processor\n", waited, used);
    RecordProperty("next_event_wait_ms", static_cast<int>(waited));
    RecordProperty("next_event_processor_ms", static_cast<int>(used * 1000));
    EXPECT_GE(waited, IDLE_MS * 3 / 4);
    EXPECT_LT(used, IDLE_PROCESSOR_SECONDS);

    before = ProcessorSeconds();
    start = host::TickMs();
    host::WaitUntilTick(start + IDLE_MS);
    waited = host::TickMs() - start;
    used = ProcessorSeconds() - before;
    std::printf("WaitUntilTick waited %u ms using %.3f s of processor\n", waited, used);
    RecordProperty("wait_until_tick_processor_ms", static_cast<int>(used * 1000));
    EXPECT_GE(waited, IDLE_MS);
    EXPECT_LT(used, IDLE_PROCESSOR_SECONDS);

    before = ProcessorSeconds();
    start = host::TickMs();
    EXPECT_FALSE(host::NextEventUntil(&event, start + IDLE_MS));
    waited = host::TickMs() - start;
    used = ProcessorSeconds() - before;
    std::printf("NextEventUntil waited %u ms using %.3f s of processor\n", waited, used);
    RecordProperty("next_event_until_processor_ms", static_cast<int>(used * 1000));
    EXPECT_GE(waited, IDLE_MS);
    EXPECT_LT(used, IDLE_PROCESSOR_SECONDS);
}

TEST_F(HostOnXvfb, NextEventUntilAnswersInputThatComesBeforeTheDeadline) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine until");
    unsigned long window = windowOf("Morvaine until");
    constexpr uint32_t FAR_DEADLINE_MS = 20000;

    ASSERT_TRUE(RunShell("(sleep 0.3; xdotool mousemove --window " + std::to_string(window) +
                         " 9 9) >/dev/null 2>&1 &"));
    uint32_t start = host::TickMs();
    Event event;
    do {
        // The deadline stays fixed to `start`, so events of other kinds skipped by the loop do not
        // extend it.
        ASSERT_TRUE(host::NextEventUntil(&event, start + FAR_DEADLINE_MS));
    } while (event.kind != EventKind::MouseMove);
    EXPECT_LT(host::TickMs() - start, FAR_DEADLINE_MS);
    EXPECT_EQ(event.x, 9);

    // Input already queued is answered even when the deadline has passed.
    xdotool("mousemove --window " + std::to_string(window) + " 11 11");
    // Gives the move time to arrive; the wait must leave it queued for the call below.
    host::WaitUntilTick(host::TickMs() + 200);
    ASSERT_TRUE(host::NextEventUntil(&event, host::TickMs() - 1));
    EXPECT_EQ(event.kind, EventKind::MouseMove);
}

TEST_F(HostOnXvfb, WaitUntilTickComparesTicksAsASignedDifference) {
    uint32_t start = host::TickMs();
    host::WaitUntilTick(start + 120);
    // The unsigned difference holds across a wrap: from 0xFFFFFFF0 to 0x70 is 0x80, or 128 ticks.
    EXPECT_GE(static_cast<int32_t>(host::TickMs() - start), 120);

    // A tick already passed, even one that lies "ahead" by more than half the clock's range,
    // must not make the program wait (for weeks).
    for (uint32_t behind : {5u, 0x80000000u - 1000}) {
        uint32_t before = host::TickMs();
        // With `before` at 5000 the second case gives 2147489648, which a plain unsigned
        // comparison takes for a later tick. The 1000 taken off keeps the signed difference
        // negative while the clock moves on during the call.
        host::WaitUntilTick(before - behind);
        EXPECT_LT(host::TickMs() - before, 1000u) << behind;
    }
}

TEST_F(HostOnXvfb, ClipboardKeepsWindows1252Text) {
    showSurface(40, 30, Pattern(20, 20, 1), "Morvaine clipboard");
    // In Windows-1252 these bytes are an e with an acute accent and the euro sign; neither is
    // valid UTF-8 as it stands here.
    host::SetClipboardText("Caf\xE9 \x80 5");
    EXPECT_EQ(host::ClipboardText(), "Caf\xE9 \x80 5");
}

}  // namespace
}  // namespace sdltest
