// keyboard.cpp: the play keys of the main window. A lifted card stays in its pile, only marked, so
// the table always holds every card; the move itself is made when the card is dropped, as a press
// on its place and a release over the focused place, by the pointer's own procedures.
#include "view/keyboard.h"

#include "model/rules.h"
#include "view/focus.h"
#include "view/geometry.h"
#include "view/pointer.h"
#include "view/scroll.h"
#include "view/spoken.h"

namespace {

KeyboardPlay keyboardPlay = {PILE_STOCK, false, NO_PILE};

// A key message's "previous key state": set on the repeats of a key held down.
constexpr LPARAM KEY_WAS_DOWN = 1L << 30;

// The keys whose first press reached the main window and that have not been released since,
// indexed by virtual key.
constexpr int VIRTUAL_KEYS = 256;
bool pressedHere[VIRTUAL_KEYS];

enum ActKey : uint8_t { ACT_SPACE, ACT_RETURN };

void InvalidateTopCard(HWND window, PileId pile) {
    POINT p = TopCardPlace(pile);
    RECT r{p.x, p.y, p.x + cardMetrics.cardWidth, p.y + cardMetrics.cardHeight};
    InvalidateRect(window, &r, TRUE);
}

// The rules' own answer to whether a pile's top card may be taken: taken and dropped straight
// back, which leaves the table slot for slot as it was.
bool TopCardMayBeTaken(PileId pile) {
    CardCode card = TakeCard(pile);
    if (card == NO_CARD) return false;
    DropCard(card, pile, NO_PILE);
    return true;
}

// Space or Return on the focused place.
void Act(HWND window, ActKey key) {
    PileId place = keyboardPlay.focus;
    PileId source = keyboardPlay.lifted;
    if (source != NO_PILE) {
        // Dropped on its own place it goes back, as a drag let go over its source does.
        if (place == source) {
            PutBackLiftedCard(window);
            return;
        }
        keyboardPlay.lifted = NO_PILE;
        PressPlace(window, source);
        ReleaseOver(window, place, RELEASE_DRAG);
        return;
    }
    if (place == PILE_STOCK) {
        PressPlace(window, place);
    } else if (key == ACT_RETURN) {
        PressPlace(window, place);
        ReleaseOver(window, place, RELEASE_CLICK);
    } else if (TopCardMayBeTaken(place)) {
        keyboardPlay.lifted = place;
        InvalidateTopCard(window, place);
    }
}

// The scroll steps (down positive) that bring the focused column's top card, or its empty place,
// into sight between TableauTop and the status bar; 0 for the other places. Where the window is too
// low for a whole card, the card's top edge is kept in sight.
int StepsIntoSight(HWND window) {
    PileId column = keyboardPlay.focus;
    if (!IsColumn(column)) return 0;
    RECT client;
    GetClientRect(window, &client);
    int visibleBottom = client.bottom - StatusBarHeight(window);
    int n = PileCount(column);
    int slot = n > 0 ? n - 1 : 0;
    int step = cardMetrics.columnStep;
    int below = TableauTop() + slot * step + cardMetrics.cardHeight - visibleBottom;
    int lowest = below > 0 ? (below + step - 1) / step : 0;
    int highest = slot < SCROLL_MAX ? slot : SCROLL_MAX;
    int target = scrollPosition;
    if (target < lowest) target = lowest;
    if (target > highest) target = highest;
    return target - scrollPosition;
}

// One arrow click of the scroll bar per step, as a player would scroll.
void Scroll(HWND window, int steps) {
    for (; steps > 0; --steps)
        HandleScroll(window, SB_LINEDOWN, 0);
    for (; steps < 0; ++steps)
        HandleScroll(window, SB_LINEUP, 0);
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The focus now shown where it stands, after it was at `before` (shown or not): its place is
// scrolled into sight and both rings are repainted.
void ShowRingMoved(HWND window, bool wasShown, const RECT& before) {
    int steps = StepsIntoSight(window);
    if (wasShown && steps == 0 && SameRect(before, FocusRing(keyboardPlay.focus))) return;
    // The old ring is invalidated before the scroll, which moves a pending repaint with the pixels;
    // the new one after it, where the scroll has put the column.
    if (wasShown) InvalidateRect(window, &before, TRUE);
    Scroll(window, steps);
    RECT after = FocusRing(keyboardPlay.focus);
    InvalidateRect(window, &after, TRUE);
}

}  // namespace

const KeyboardPlay& CurrentKeyboardPlay() {
    return keyboardPlay;
}

void ResetKeyboardPlay() {
    keyboardPlay = KeyboardPlay{PILE_STOCK, false, NO_PILE};
    ForgetKeysPressed();
}

namespace {

// A play key carried out; the screen reader is told of it by HandleKey.
void PlayKey(HWND window, WPARAM key) {
    bool acts = key == VK_SPACE || key == VK_RETURN;
    if (key == VK_ESCAPE) {
        PutBackLiftedCard(window);
        return;
    }
    bool wasShown = keyboardPlay.shown;
    RECT before = FocusRing(keyboardPlay.focus);
    keyboardPlay.shown = true;
    if (acts)
        Act(window, key == VK_RETURN ? ACT_RETURN : ACT_SPACE);
    else
        keyboardPlay.focus = FocusAfterKey(keyboardPlay.focus, key);
    ShowRingMoved(window, wasShown, before);
}

}  // namespace

void OfferMove(HWND window, PileId source, PileId target) {
    if (CurrentDrag().card != NO_CARD) return;
    PutBackLiftedCard(window);
    if (source != PILE_STOCK && !TopCardMayBeTaken(source)) return;
    bool wasShown = keyboardPlay.shown;
    RECT before = FocusRing(keyboardPlay.focus);
    if (source != PILE_STOCK) {
        keyboardPlay.lifted = source;
        InvalidateTopCard(window, source);
    }
    keyboardPlay.focus = source == PILE_STOCK ? PILE_STOCK : target;
    keyboardPlay.shown = true;
    ShowRingMoved(window, wasShown, before);
}

void HandleKey(HWND window, WPARAM key, LPARAM flags) {
    if (key >= VIRTUAL_KEYS) return;
    if ((flags & KEY_WAS_DOWN) == 0)
        pressedHere[key] = true;
    else if (!pressedHere[key])
        return;
    bool acts = key == VK_SPACE || key == VK_RETURN;
    if (!IsFocusKey(key) && !acts && key != VK_ESCAPE) return;
    // A card carried by the pointer is the pointer's until its release.
    if (CurrentDrag().card != NO_CARD) return;
    TableState before = tableState;
    KeyboardPlay playBefore = keyboardPlay;
    PlayKey(window, key);
    char said[SPOKEN_SIZE];
    KeySaid(key, before, playBefore, keyboardPlay, said);
    AnnounceText(said);
}

void KeyReleased(WPARAM key) {
    if (key < VIRTUAL_KEYS) pressedHere[key] = false;
}

void ForgetKeysPressed() {
    for (bool& pressed : pressedHere)
        pressed = false;
}

void LeaveKeyboardPlay(HWND window) {
    PutBackLiftedCard(window);
    if (!keyboardPlay.shown) return;
    keyboardPlay.shown = false;
    RECT ring = FocusRing(keyboardPlay.focus);
    InvalidateRect(window, &ring, TRUE);
}

void PutBackLiftedCard(HWND window) {
    if (keyboardPlay.lifted == NO_PILE) return;
    InvalidateTopCard(window, keyboardPlay.lifted);
    keyboardPlay.lifted = NO_PILE;
}
