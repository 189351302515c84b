// game_players.cpp: the real program played with xdotool: where each step lands in which window,
// and waiting, as a person does, until the screen has answered.
#include "tests/sdl/game_players.h"

#include <algorithm>

namespace sdltest {

namespace {

constexpr int WINDOW_TIMEOUT_MS = 20000;
constexpr int DEAL_TIMEOUT_MS = 30000;
constexpr int POLL_MS = 40;
// A pointer move is given its time, as a hand gives it, but not waited on.
constexpr int MOVE_PACE_MS = 10;

// The stand-in's pop-up menus: an outline round the items, a shadow right and below, and a
// separator of this many rows.
constexpr int POPUP_OUTLINE = 1;
constexpr int POPUP_SHADOW = 1;
constexpr int SEPARATOR_ROWS = 7;

// Where a pop-up drawn into the main window lies in it, from the window's pixels before and after
// it opened: its columns and its bottom are where pixels below the bar changed; its top is where
// its right outline, a black column, begins below the bar's white. False when nothing changed.
bool PopupDrawnIn(const gdi::Surface& before, const gdi::Surface& after, int band,
                  XProbe::Geometry* where) {
    if (before.width != after.width || before.height != after.height) return false;
    int left = after.width, right = -1, bottom = -1;
    for (int y = band; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            if (before.at(x, y) != after.at(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = y;
            }
    if (right < 0) return false;
    int outline = right - POPUP_SHADOW, top = bottom - POPUP_SHADOW;
    while (top > 0 && (after.at(outline, top - 1) & 0xFFFFFF) == 0)
        --top;
    *where = XProbe::Geometry{};
    where->x = left;
    where->y = top;
    where->width = right + 1 - left;
    where->height = bottom + 1 - top;
    return true;
}

bool SameRows(const e2e::Picture& a, const e2e::Picture& b, int rows) {
    if (a.width != b.width || a.height < rows || b.height < rows) return false;
    return std::equal(a.pixels.begin(), a.pixels.begin() + static_cast<long>(rows) * a.width,
                      b.pixels.begin());
}

}  // namespace

bool RealPlayer::fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

e2e::Picture RealPlayer::clientArea() {
    gdi::Surface window = session_.pixels(main_);
    e2e::Picture client;
    if (window.width < clientWidth_ || window.height < menuBand_ + clientHeight_) return client;
    client.width = clientWidth_;
    client.height = clientHeight_;
    client.pixels.reserve(static_cast<size_t>(clientWidth_) * clientHeight_);
    for (int y = 0; y < clientHeight_; ++y)
        for (int x = 0; x < clientWidth_; ++x)
            client.pixels.push_back(window.at(x, menuBand_ + y));
    return client;
}

void RealPlayer::lookAtWindows() {
    std::vector<unsigned long> now = session_.windows();
    std::erase_if(
        open_, [&](unsigned long w) { return std::find(now.begin(), now.end(), w) == now.end(); });
    for (unsigned long w : now) {
        if (std::find(open_.begin(), open_.end(), w) != open_.end()) continue;
        open_.push_back(w);
        std::string name = session_.nameOf(w);
        titles_.push_back(name);
        XProbe::Geometry where;
        if (session_.geometry(w, &where)) sizes_[name] = where;
    }
}

bool RealPlayer::act(const std::string& arguments) {
    if (failed() || ended_) return fail("a step after the end: xdotool " + arguments);
    if (!session_.xdotool(arguments)) return fail("xdotool " + arguments);
    unsigned long watched = top();
    if (!session_.settle(watched)) {
        if (!session_.running()) {
            ended_ = true;
            return true;
        }
        return fail("the program did not come to rest after xdotool " + arguments);
    }
    lookAtWindows();
    // A window that came up has its first paint to finish.
    if (top() != watched && !session_.settle(top()) && session_.running())
        return fail("a new window did not come to rest after xdotool " + arguments);
    return true;
}

std::string RealPlayer::clientPoint(int x, int y) const {
    return "--window " + std::to_string(main_) + " " + std::to_string(x) + " " +
           std::to_string(y + menuBand_);
}

void RealPlayer::dismissNoticeAndWaitForDeal() {
    unsigned long notice = session_.newWindow({}, WINDOW_TIMEOUT_MS);
    if (notice == 0) {
        fail("no window came up");
        return;
    }
    lookAtWindows();
    if (!session_.settle(notice)) {
        fail("the notice did not come to rest");
        return;
    }
    long long returned = NowMs();
    if (!session_.xdotool("windowfocus --sync " + std::to_string(notice) + " key Return")) {
        fail("no Return for the notice");
        return;
    }
    main_ = session_.newWindow({notice}, WINDOW_TIMEOUT_MS);
    lookAtWindows();
    XProbe::Geometry where;
    if (main_ == 0 || !session_.geometry(main_, &where)) {
        fail("no main window after the notice");
        return;
    }
    clientWidth_ = deal_.width;
    clientHeight_ = deal_.height;
    menuBand_ = where.height - clientHeight_;
    if (menuBand_ <= 0 || where.width < clientWidth_) {
        fail("the main window is smaller than the headless one's client area");
        return;
    }
    for (long long end = NowMs() + DEAL_TIMEOUT_MS; NowMs() < end; SleepMs(POLL_MS)) {
        if (!SameRows(clientArea(), deal_, upperRows_)) continue;
        splashMs_ = NowMs() - returned;
        if (!session_.settle(main_)) fail("the deal did not come to rest");
        return;
    }
    fail("the deal did not show");
}

void RealPlayer::click(int x, int y) {
    act("mousemove " + clientPoint(x, y) + " click 1");
}

void RealPlayer::press(int x, int y) {
    act("mousemove " + clientPoint(x, y) + " mousedown 1");
}

void RealPlayer::move(int x, int y) {
    if (failed()) return;
    if (!session_.xdotool("mousemove " + clientPoint(x, y))) fail("a pointer move");
    SleepMs(MOVE_PACE_MS);
}

void RealPlayer::release(int x, int y) {
    act("mousemove " + clientPoint(x, y) + " mouseup 1");
}

void RealPlayer::menu(const MenuChoice& choice) {
    gdi::Surface before = session_.pixels(main_);
    if (!act("mousemove --window " + std::to_string(main_) + " " + std::to_string(choice.barX) +
             " " + std::to_string(menuBand_ / 2) + " click 1"))
        return;
    // A pop-up that fits inside the main window is drawn into it; one that does not is a window.
    unsigned long popup = top();
    XProbe::Geometry where;
    bool opened = popup == main_ ? PopupDrawnIn(before, session_.pixels(main_), menuBand_, &where)
                                 : session_.geometry(popup, &where);
    if (!opened) {
        fail("no pop-up menu opened for " + choice.path);
        return;
    }
    int left = popup == main_ ? where.x : 0, upper = popup == main_ ? where.y : 0;
    int separators =
        static_cast<int>(std::count(choice.popupItems.begin(), choice.popupItems.end(), "-"));
    int rows = static_cast<int>(choice.popupItems.size()) - separators;
    int itemRows = where.height - 2 * POPUP_OUTLINE - POPUP_SHADOW - separators * SEPARATOR_ROWS;
    if (rows <= 0 || itemRows % rows != 0) {
        fail("the pop-up for " + choice.path + " is not laid out as its items are");
        return;
    }
    int rowHeight = itemRows / rows, y = POPUP_OUTLINE;
    for (int i = 0; i < choice.item; ++i)
        y += choice.popupItems[i] == "-" ? SEPARATOR_ROWS : rowHeight;
    act("mousemove --window " + std::to_string(popup) + " " +
        std::to_string(left + where.width / 2) + " " + std::to_string(upper + y + rowHeight / 2) +
        " click 1");
}

void RealPlayer::key(const std::string& keys) {
    // There is no window manager to give the keyboard back to the window below one that closed.
    act("windowfocus --sync " + std::to_string(top()) + " key " + keys);
}

void RealPlayer::button(int, const Box& where) {
    act("mousemove --window " + std::to_string(top()) + " " +
        std::to_string((where.left + where.right) / 2) + " " +
        std::to_string((where.top + where.bottom) / 2) + " click 1");
}

void RealPlayer::shot(const std::string& name) {
    if (failed()) return;
    if (!session_.settle(main_)) {
        fail("the table did not come to rest for " + name);
        return;
    }
    shots_[name] = clientArea();
}

}  // namespace sdltest
