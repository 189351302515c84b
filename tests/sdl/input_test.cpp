// input_test.cpp: real X input, sent with xdotool, as the SDL host's events: pointer positions in
// framebuffer pixels at each scale, the left button only, keys as virtual keys, typed text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/host/sdl/windows.h"
#include "platform/win.h"
#include "tests/sdl/host_fixture.h"

namespace sdltest {
namespace {

using host::Event;
using host::EventKind;

// What the stand-in types from these events: a key down of a letter, of a digit without Shift or
// of the space bar types that character (neither Ctrl nor Alt held); a Text event types its own.
std::string Typed(const std::vector<Event>& events) {
    std::string typed;
    for (const Event& e : events) {
        if (e.kind == EventKind::Text) typed += e.ch;
        if (e.kind != EventKind::KeyDown) continue;
        if (e.modifiers & (host::MOD_CTRL | host::MOD_ALT)) continue;
        bool shift = (e.modifiers & host::MOD_SHIFT) != 0;
        if (e.vk >= 'A' && e.vk <= 'Z') typed += static_cast<char>(shift ? e.vk : e.vk + 32);
        if (e.vk >= '0' && e.vk <= '9' && !shift) typed += static_cast<char>(e.vk);
        if (e.vk == VK_SPACE) typed += ' ';
    }
    return typed;
}

std::string TextOf(const std::vector<Event>& events) {
    std::string text;
    for (const Event& e : OfKind(events, EventKind::Text))
        text += e.ch;
    return text;
}

TEST_P(ScaledHost, PointerEventsArriveInFramebufferPixels) {
    host::SurfaceId a = showSurface(40, 30, Pattern(160, 100, 1), "Morvaine pointer A");
    host::SurfaceId b = showSurface(300, 200, Pattern(120, 80, 2), "Morvaine pointer B");
    unsigned long windowA = windowOf("Morvaine pointer A");
    unsigned long windowB = windowOf("Morvaine pointer B");

    xdotool("mousemove " + windowPoint(windowA, 25, 35));
    std::vector<Event> moves = OfKind(settle(), EventKind::MouseMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().surface, a);
    EXPECT_EQ(moves.back().x, 25);
    EXPECT_EQ(moves.back().y, 35);
    EXPECT_EQ(moves.back().buttons, 0u);

    xdotool("mousedown 1");
    std::vector<Event> downs = OfKind(settle(), EventKind::ButtonDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].surface, a);
    EXPECT_EQ(downs[0].x, 25);
    EXPECT_EQ(downs[0].y, 35);
    EXPECT_EQ(downs[0].buttons, unsigned{MK_LBUTTON});

    // Dragged over the other window, the pointer is told in that window's pixels.
    xdotool("mousemove " + windowPoint(windowB, 10, 20));
    moves = OfKind(settle(), EventKind::MouseMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().surface, b);
    EXPECT_EQ(moves.back().x, 10);
    EXPECT_EQ(moves.back().y, 20);
    EXPECT_EQ(moves.back().buttons, unsigned{MK_LBUTTON});

    xdotool("mouseup 1");
    std::vector<Event> ups = OfKind(settle(), EventKind::ButtonUp);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].surface, b);
    EXPECT_EQ(ups[0].x, 10);
    EXPECT_EQ(ups[0].y, 20);
    EXPECT_EQ(ups[0].buttons, 0u);
}

TEST_P(ScaledHost, AReleaseOutsideEveryWindowIsToldWithoutASurface) {
    host::SurfaceId a = showSurface(40, 30, Pattern(160, 100, 1), "Morvaine outside");
    unsigned long window = windowOf("Morvaine outside");
    xdotool("mousemove " + windowPoint(window, 5, 5) + " mousedown 1");
    settle();
    xdotool("mousemove 1200 1000");
    std::vector<Event> events = settle();
    for (const Event& move : OfKind(events, EventKind::MouseMove))
        EXPECT_EQ(move.surface, a);
    xdotool("mouseup 1");
    std::vector<Event> ups = OfKind(settle(), EventKind::ButtonUp);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].surface, 0);
}

TEST_F(HostOnXvfb, MovesQueuedTogetherAreToldAsTheLatestOnly) {
    host::SurfaceId a = showSurface(40, 30, Pattern(160, 100, 1), "Morvaine moves A");
    host::SurfaceId b = showSurface(300, 200, Pattern(120, 80, 2), "Morvaine moves B");
    unsigned long windowA = windowOf("Morvaine moves A"), windowB = windowOf("Morvaine moves B");
    xdotool("mousemove " + windowPoint(windowA, 5, 5));
    settle();
    // Sent while the host reads nothing, all of these wait in its queue together.
    xdotool("mousedown 1 mousemove " + windowPoint(windowA, 20, 10) + " mousemove " +
            windowPoint(windowA, 40, 30) + " mousemove " + windowPoint(windowA, 60, 50) +
            " mouseup 1 mousemove " + windowPoint(windowB, 10, 20) + " mousemove " +
            windowPoint(windowB, 30, 40));
    std::vector<Event> told;
    for (const Event& e : settle())
        if (e.kind == EventKind::MouseMove || e.kind == EventKind::ButtonDown ||
            e.kind == EventKind::ButtonUp)
            told.push_back(e);
    // A move is never merged across a press or a release, nor with a move over another window
    // (leaving A, SDL tells a move to A's edge).
    ASSERT_GE(told.size(), 4u);
    EXPECT_EQ(told[0].kind, EventKind::ButtonDown);
    EXPECT_EQ(told[1].kind, EventKind::MouseMove);
    EXPECT_EQ(told[1].surface, a);
    EXPECT_EQ(told[1].x, 60);
    EXPECT_EQ(told[1].y, 50);
    EXPECT_EQ(told[1].buttons, unsigned{MK_LBUTTON});
    EXPECT_EQ(told[2].kind, EventKind::ButtonUp);
    std::vector<Event> overB;
    for (size_t i = 3; i < told.size(); ++i) {
        EXPECT_EQ(told[i].kind, EventKind::MouseMove);
        if (told[i].surface == b)
            overB.push_back(told[i]);
        else
            EXPECT_EQ(told[i].surface, a);
    }
    ASSERT_EQ(overB.size(), 1u);
    EXPECT_EQ(overB[0].x, 30);
    EXPECT_EQ(overB[0].y, 40);
    EXPECT_EQ(told.back().surface, b);
}

TEST_F(HostOnXvfb, MovesFasterThanTheScreenShowsAreToldOnceAFrameAndTheLastAlways) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine paced");
    unsigned long window = windowOf("Morvaine paced");
    xdotool("mousemove " + windowPoint(window, 0, 0));
    settle();
    // A move every 2 ms while the host waits for each, as a fast mouse reports, first without a
    // button and then dragging; then the release.
    std::string moves;
    for (int i = 1; i <= 60; ++i)
        moves += (i == 31 ? " mousedown 1" : "") + std::string(" mousemove ") +
                 windowPoint(window, i * 2, i) + " sleep 0.002";
    std::thread sender([&] { xdotool(moves.substr(1) + " mouseup 1"); });
    std::vector<std::pair<Event, uint32_t>> told;  // each with when it was told
    Event e;
    while (host::NextEventUntil(&e, host::TickMs() + 5000)) {
        told.push_back({e, host::TickMs()});
        if (e.kind == EventKind::ButtonUp) break;
    }
    sender.join();
    std::vector<std::pair<Event, uint32_t>> moved;
    for (const auto& t : told)
        if (t.first.kind == EventKind::MouseMove) moved.push_back(t);
    ASSERT_FALSE(moved.empty());
    // The last position is never lost, and comes before the release.
    EXPECT_EQ(moved.back().first.x, 120);
    EXPECT_EQ(moved.back().first.y, 60);
    EXPECT_EQ(moved.back().first.buttons, unsigned{MK_LBUTTON});
    EXPECT_EQ(told.back().first.kind, EventKind::ButtonUp);
    EXPECT_EQ(told.back().first.x, 120);
    EXPECT_EQ(told[told.size() - 2].first.kind, EventKind::MouseMove);
    EXPECT_EQ(std::count_if(told.begin(), told.end(),
                            [](const auto& t) { return t.first.kind == EventKind::ButtonDown; }),
              1);
    EXPECT_LT(moved.size(), 40u);
    // Between two moves a frame passes; a press or a release ends the wait of a held move, which
    // is then told at once, before it.
    for (size_t i = 1; i + 1 < told.size(); ++i) {
        bool betweenMoves = told[i - 1].first.kind == EventKind::MouseMove &&
                            told[i].first.kind == EventKind::MouseMove &&
                            told[i + 1].first.kind == EventKind::MouseMove;
        if (betweenMoves) {
            EXPECT_GE(told[i].second - told[i - 1].second, 10u) << "event " << i;
        }
    }
}

TEST_F(HostOnXvfb, OtherButtonsAreNotTheProgramsAndDoubleClicksArePlainPresses) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine buttons");
    unsigned long window = windowOf("Morvaine buttons");
    xdotool("mousemove " + windowPoint(window, 5, 5) + " click 3 click 2");
    std::vector<Event> events = settle();
    EXPECT_TRUE(OfKind(events, EventKind::ButtonDown).empty());
    EXPECT_TRUE(OfKind(events, EventKind::ButtonUp).empty());

    xdotool("click --repeat 2 --delay 50 1");
    events = settle();
    EXPECT_EQ(OfKind(events, EventKind::ButtonDown).size(), 2u);
    EXPECT_EQ(OfKind(events, EventKind::ButtonUp).size(), 2u);
}

TEST_F(HostOnXvfb, KeysArriveAsVirtualKeysWithTheirModifiers) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine keys");
    unsigned long window = windowOf("Morvaine keys");
    xdotool("mousemove " + windowPoint(window, 5, 5));
    xdotool("windowfocus --sync " + std::to_string(window));
    settle();

    const std::vector<std::pair<std::string, std::vector<std::pair<int, unsigned>>>> cases = {
        {"a", {{'A', 0}}},
        {"shift+b", {{VK_SHIFT, host::MOD_SHIFT}, {'B', host::MOD_SHIFT}}},
        {"7", {{'7', 0}}},
        {"Return Escape BackSpace Tab space",
         {{VK_RETURN, 0}, {VK_ESCAPE, 0}, {VK_BACK, 0}, {VK_TAB, 0}, {VK_SPACE, 0}}},
        {"Left Up Right Down Home End Prior Next Insert Delete",
         {{VK_LEFT, 0},
          {VK_UP, 0},
          {VK_RIGHT, 0},
          {VK_DOWN, 0},
          {VK_HOME, 0},
          {VK_END, 0},
          {VK_PRIOR, 0},
          {VK_NEXT, 0},
          {VK_INSERT, 0},
          {VK_DELETE, 0}}},
        {"F1 F10 F12", {{VK_F1, 0}, {VK_F10, 0}, {VK_F12, 0}}},
        {"ctrl+a", {{VK_CONTROL, host::MOD_CTRL}, {'A', host::MOD_CTRL}}},
        {"alt+g", {{VK_MENU, host::MOD_ALT}, {'G', host::MOD_ALT}}},
        {"KP_Enter", {{VK_RETURN, 0}}},
    };
    for (const auto& [keys, expected] : cases) {
        xdotool("key " + keys);
        std::vector<Event> events = settle();
        std::vector<std::pair<int, unsigned>> downs;
        for (const Event& e : OfKind(events, EventKind::KeyDown))
            downs.emplace_back(e.vk, e.modifiers);
        EXPECT_EQ(downs, expected) << keys;
        EXPECT_EQ(OfKind(events, EventKind::KeyUp).size(), expected.size()) << keys;
        // These keys type nothing beyond what the stand-in makes of their key downs.
        EXPECT_EQ(TextOf(events), "") << keys;
    }
}

// A key held down comes as its press and then as key downs marked as the window system's repeats,
// until the one release.
TEST_F(HostOnXvfb, AKeyHeldDownRepeatsAsKeyDownsMarkedAsRepeats) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine held key");
    unsigned long window = windowOf("Morvaine held key");
    xdotool("mousemove " + windowPoint(window, 5, 5) + " windowfocus --sync " +
            std::to_string(window) + " keydown Return");
    std::vector<Event> downs;
    // The server repeats a held key after its delay (660 ms unless set otherwise).
    constexpr int REPEAT_WAIT_MS = 20000, STEP_MS = 50;
    for (int waited = 0; waited < REPEAT_WAIT_MS && (downs.size() < 3); waited += STEP_MS)
        for (const Event& e : OfKind(settle(STEP_MS), EventKind::KeyDown))
            downs.push_back(e);
    xdotool("keyup Return");
    std::vector<Event> ups = OfKind(settle(), EventKind::KeyUp);
    ASSERT_GE(downs.size(), 3u) << "the held key did not repeat";
    EXPECT_FALSE(downs[0].repeat);
    for (size_t i = 1; i < downs.size(); ++i) {
        EXPECT_EQ(downs[i].vk, VK_RETURN);
        EXPECT_TRUE(downs[i].repeat) << "key down " << i;
    }
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].vk, VK_RETURN);
}

// When a window gains the keyboard SDL presses there, in the same millisecond, the keys already
// held (Alt held while a dialog closed): the program hears neither that press nor the release.
// A press of the person's own, after other input, arrives as ever.
TEST_F(HostOnXvfb, KeysAlreadyHeldWhenAWindowGainsTheKeyboardAreNotPressedThere) {
    host::SurfaceId surface = showSurface(40, 30, Pattern(160, 100, 1), "Morvaine held keys");
    windowOf("Morvaine held keys");
    settle();
    Uint32 id = SDL_GetWindowID(host::sdl::FindSurface(surface)->SdlWindow());
    auto push = [id](Uint32 type, bool down) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) {
            e.window.windowID = id;
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        } else {
            e.key.windowID = id;
            e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = SDL_SCANCODE_LALT;
            e.key.keysym.sym = SDLK_LALT;
            e.key.keysym.mod = down ? KMOD_LALT : KMOD_NONE;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    auto altEvents = [](const std::vector<Event>& events) {
        int n = 0;
        for (const Event& e : events)
            n += (e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) && e.vk == VK_MENU;
        return n;
    };
    push(SDL_WINDOWEVENT, false);
    push(SDL_KEYDOWN, true);
    EXPECT_EQ(altEvents(settle()), 0) << "the press repeated for the gain was told";
    push(SDL_KEYUP, false);
    EXPECT_EQ(altEvents(settle()), 0) << "the release of a key pressed elsewhere was told";
    push(SDL_KEYDOWN, true);
    push(SDL_KEYUP, false);
    EXPECT_EQ(altEvents(settle()), 2) << "the person's own Alt went missing";
}

TEST_F(HostOnXvfb, TypedNamesArriveWholeAndOnce) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine typing");
    unsigned long window = windowOf("Morvaine typing");
    xdotool("mousemove " + windowPoint(window, 5, 5));
    xdotool("windowfocus --sync " + std::to_string(window));
    settle();

    // Letters, digits and the space come as key downs; every other character as text, so that a
    // shifted digit or punctuation is typed as the keyboard shows it and only once.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"morvsave.003", "."},
        {"Save_1/b!&", "_/!&"},
        {"A b:C", ":"},
    };
    for (const auto& [text, asText] : cases) {
        xdotool("type '" + text + "'");
        std::vector<Event> events = settle();
        EXPECT_EQ(Typed(events), text);
        EXPECT_EQ(TextOf(events), asText) << text;
        // One event a character: a key typed as text is not told as a key down as well.
        size_t keyDowns = 0;
        for (const Event& e : OfKind(events, EventKind::KeyDown))
            if (e.vk != VK_SHIFT) ++keyDowns;
        EXPECT_EQ(keyDowns + asText.size(), text.size()) << text;
    }
}

// A keyboard with keys for characters beyond ASCII, some of them outside Windows-1252.
class KeyboardBeyondAscii : public HostOnXvfb {
  protected:
    void beforeStart() override {
        for (unsigned long keysym : {XK_EACUTE, XK_EURO, XK_GREEK_ALPHA, XK_SNOWMAN})
            ASSERT_TRUE(probe_->addKeysym(keysym));
    }
    static constexpr unsigned long XK_EACUTE = 0x00E9, XK_EURO = 0x20AC;
    static constexpr unsigned long XK_GREEK_ALPHA = 0x07E1, XK_SNOWMAN = 0x1002603;
};

TEST_F(KeyboardBeyondAscii, CharactersOfTheCodePageArriveAsItsTextAndOthersNot) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine accents");
    unsigned long window = windowOf("Morvaine accents");
    xdotool("mousemove " + windowPoint(window, 5, 5));
    xdotool("windowfocus --sync " + std::to_string(window));
    settle();
    xdotool("key eacute Greek_alpha EuroSign U2603");
    std::vector<Event> events = settle();
    EXPECT_EQ(TextOf(events), "\xE9\x80");
    EXPECT_TRUE(OfKind(events, EventKind::KeyDown).empty());
}

// A keyboard with a dead key: the accent typed before a letter makes one accented character, as the
// locale's Compose table says, whether libX11 parsed the table or read it compiled from a cache.
class KeyboardWithDeadKeys : public HostOnXvfb {
  protected:
    void beforeStart() override { ASSERT_TRUE(probe_->addKeysym(XK_DEAD_ACUTE)); }
    static constexpr unsigned long XK_DEAD_ACUTE = 0xFE51;
};

TEST_F(KeyboardWithDeadKeys, ADeadKeyAndALetterTypeOneAccentedCharacter) {
    showSurface(40, 30, Pattern(160, 100, 1), "Morvaine dead keys");
    unsigned long window = windowOf("Morvaine dead keys");
    xdotool("mousemove " + windowPoint(window, 5, 5));
    xdotool("windowfocus --sync " + std::to_string(window));
    settle();
    xdotool("key dead_acute e dead_acute E");
    EXPECT_EQ(TextOf(settle()), "\xE9\xC9");
}

// The keyboard goes with a window that is shown, and back to its owner when that window goes, as a
// window manager would do; here there is none, so the host does it.
TEST_F(HostOnXvfb, TheKeyboardGoesBackToTheOwnerWhenAWindowGoes) {
    host::SurfaceId main = showSurface(40, 30, Pattern(160, 100, 1), "Morvaine owner");
    unsigned long mainWindow = windowOf("Morvaine owner");
    xdotool("mousemove " + windowPoint(mainWindow, 5, 5));
    settle();
    host::SurfaceId popup = showSurface(60, 50, Pattern(40, 30, 2), "Morvaine popup", main);
    windowOf("Morvaine popup");
    settle();
    xdotool("key a");
    std::vector<Event> downs = OfKind(settle(), EventKind::KeyDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].surface, popup) << "a window just shown has the keyboard";

    host::DestroySurface(popup);
    settle();
    xdotool("key b");
    downs = OfKind(settle(), EventKind::KeyDown);
    ASSERT_EQ(downs.size(), 1u) << "the keys still reach the program";
    EXPECT_EQ(downs[0].surface, main);
    EXPECT_EQ(downs[0].vk, 'B');
}

}  // namespace
}  // namespace sdltest
