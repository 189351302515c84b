// clock_test.cpp: the kernel's clocks answer what the host's clocks say, through a host of the
// test's own.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/host/host.h"
#include "platform/win.h"

namespace {

uint32_t tickNow = 0;
uint32_t calendarNow = 0;

}  // namespace

namespace host {

uint32_t TickMs() {
    return tickNow;
}
uint32_t CalendarSeconds() {
    return calendarNow;
}

}  // namespace host

namespace {

TEST(Clocks, AnswerTheHostsClocks) {
    tickNow = 0xFFFFFFF0u;
    calendarNow = 1700000000u;
    EXPECT_EQ(GetCurrentTime(), 0xFFFFFFF0u);
    EXPECT_EQ(GetTickCount(), GetCurrentTime()) << "both name the same clock";
    EXPECT_EQ(GetCalendarTime(), 1700000000u);
}

}  // namespace
