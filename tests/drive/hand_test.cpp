// hand_test.cpp: the queue of input steps: what each kind of step gives, in order, when aimed at
// fixed points with no window of the program on the screen (every event then lands on surface 0).
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/headless/headless.h"
#include "tools/drive/hand.h"

// No program runs here: no resources.
const RESOURCETABLE programResources = {nullptr, 0};

namespace {

using host::EventKind;

struct Given {
    EventKind kind;
    int x, y;
    unsigned buttons;
};

// Takes every event the hand gives until it has none left or a step fails.
std::vector<Given> TakeAll(drive::Hand& hand, drive::Outcome* last = nullptr) {
    std::vector<Given> out;
    drive::Delivery d;
    drive::Outcome outcome;
    while ((outcome = hand.Next(&d)) == drive::Outcome::Event)
        out.push_back({d.event.kind, d.event.x, d.event.y, d.event.buttons});
    if (last) *last = outcome;
    return out;
}

// With no main window, client coordinates are screen coordinates and, outside every window, the
// event's x and y stay 0; the hand's pointer shows where each step aimed.
std::vector<POINT> Path(drive::Hand& hand) {
    std::vector<POINT> points;
    drive::Delivery d;
    while (hand.Next(&d) == drive::Outcome::Event)
        if (d.event.kind == EventKind::MouseMove) points.push_back(hand.Pointer());
    return points;
}

class HandTest : public testing::Test {
  protected:
    void SetUp() override { host::headless::Reset(); }
};

TEST_F(HandTest, AClickMovesThereFirstOnlyWhenThePointerIsElsewhere) {
    drive::Hand hand;
    hand.AddClick(drive::AtScreen(POINT{10, 20}), "");
    hand.AddClick(drive::AtScreen(POINT{10, 20}), "");
    std::vector<Given> events = TakeAll(hand);
    std::vector<EventKind> kinds;
    for (const Given& g : events)
        kinds.push_back(g.kind);
    EXPECT_EQ(kinds, (std::vector<EventKind>{EventKind::MouseMove, EventKind::ButtonDown,
                                             EventKind::ButtonUp, EventKind::ButtonDown,
                                             EventKind::ButtonUp}));
    EXPECT_EQ(events[1].buttons, static_cast<unsigned>(MK_LBUTTON)) << "the press holds the button";
    EXPECT_EQ(events[2].buttons, 0u);
    EXPECT_FALSE(hand.ButtonDown());
    EXPECT_EQ(hand.LastPress().x, 10);
}

// A drag's moves: each one given when asked to (Move), or the ones that would not move left out
// (Skip); a drag across the coordinates' whole range in the most steps lands where it should.
TEST_F(HandTest, ADragMovesInEqualStepsAndLeavesOutStandingStillOnlyWhenAsked) {
    struct Case {
        const char* what;
        POINT from, to;
        int steps;
        drive::SameSpot same;
        size_t moves;   // the move to the start included
        POINT halfway;  // where half the steps have gone
    };
    static const Case cases[] = {
        {"short, every step", {10, 10}, {12, 10}, 4, drive::SameSpot::Move, 5, {11, 10}},
        {"short, standing still left out",
         {10, 10},
         {12, 10},
         4,
         drive::SameSpot::Skip,
         3,
         {11, 10}},
        {"the whole range, the most steps",
         {-32767, 0},
         {32767, 5},
         10000,
         drive::SameSpot::Move,
         10001,
         {0, 2}},
    };
    for (const Case& c : cases) {
        drive::Hand hand;
        hand.AddDrag(c.from, c.to, c.steps, c.same, "", "");
        std::vector<POINT> path = Path(hand);
        ASSERT_EQ(path.size(), c.moves) << c.what;
        EXPECT_EQ(path.front().x, c.from.x) << c.what;
        EXPECT_EQ(path.back().x, c.to.x) << c.what;
        EXPECT_EQ(path.back().y, c.to.y) << c.what;
        if (c.same == drive::SameSpot::Move) {
            EXPECT_EQ(path[static_cast<size_t>(c.steps) / 2].x, c.halfway.x) << c.what;
            EXPECT_EQ(path[static_cast<size_t>(c.steps) / 2].y, c.halfway.y) << c.what;
        }
        EXPECT_FALSE(hand.ButtonDown()) << c.what << ": let go at the end";
    }
}

TEST_F(HandTest, AStepThatCannotAimStopsWithItsReasonAndLeavesTheRestQueued) {
    drive::Hand hand;
    hand.AddKey(VK_RETURN, 0);
    hand.AddClick(
        [](POINT*, std::string* error) {
            *error = "nothing there";
            return false;
        },
        "");
    hand.AddKey(VK_ESCAPE, 0);
    drive::Outcome last;
    EXPECT_EQ(TakeAll(hand, &last).size(), 2u) << "Return's down and up";
    EXPECT_EQ(last, drive::Outcome::Failed);
    EXPECT_FALSE(hand.Empty()) << "the click's press and release and Escape still wait";
    drive::Delivery d;
    hand.Clear();
    EXPECT_EQ(hand.Next(&d), drive::Outcome::Nothing);
}

TEST_F(HandTest, ReleaseOutsideLetsGoAndStepsPutFirstComeFirst) {
    drive::Hand hand;
    hand.AddPointer(EventKind::ButtonDown, drive::AtScreen(POINT{5, 5}), "");
    hand.AddReleaseOutside();
    hand.AddFirst(
        {hand.KeyStep(EventKind::KeyDown, 'A', 0), hand.KeyStep(EventKind::KeyUp, 'A', 0)});
    std::vector<Given> events = TakeAll(hand);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, EventKind::KeyDown);
    EXPECT_EQ(events[1].kind, EventKind::KeyUp);
    EXPECT_EQ(events[2].kind, EventKind::ButtonDown);
    EXPECT_EQ(events[3].kind, EventKind::ButtonUp);
    EXPECT_FALSE(hand.ButtonDown());
}

TEST_F(HandTest, WindowEventsWithoutTheirWindowFailWithTheReason) {
    struct Case {
        const char* what;
        void (*add)(drive::Hand&);
        const char* reason;
    };
    static const Case cases[] = {
        {"minimise",
         [](drive::Hand& h) { h.AddWindowEvent(EventKind::Minimized, drive::Surface::Main); },
         "there is no main window"},
        {"close", [](drive::Hand& h) { h.AddWindowEvent(EventKind::Close, drive::Surface::Top); },
         "there is no window to close"},
        {"resize", [](drive::Hand& h) { h.AddResize(300, 200); }, "there is no main window"},
    };
    for (const Case& c : cases) {
        drive::Hand hand;
        c.add(hand);
        drive::Delivery d;
        EXPECT_EQ(hand.Next(&d), drive::Outcome::Failed) << c.what;
        EXPECT_EQ(d.error, c.reason) << c.what;
    }
}

}  // namespace
