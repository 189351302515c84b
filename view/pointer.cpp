// pointer.cpp: press, drag and release on the table. Every change is shown by invalidating exactly
// the places it touches; the table is never repainted whole from here.
#include "view/pointer.h"

#include <cstdlib>

#include "history/history.h"
#include "model/rules.h"
#include "model/score.h"
#include "view/card_images.h"
#include "view/geometry.h"
#include "view/paint.h"

namespace {

// A waste with more cards than its window shows moves every shown card by one place when its top
// card leaves it or comes back.
constexpr int16_t WASTE_SHIFTS_FROM = WASTE_WINDOW + 1;

DragState dragState = {NO_CARD, NO_PILE, 0, 0, 0, 0, 0, 0, 0};
MoveFollower moveFollower = nullptr;

void Invalidate(HWND window, int left, int top, int right, int bottom) {
    RECT r{left, top, right, bottom};
    InvalidateRect(window, &r, TRUE);
}

// The card place at p, cardWidth x cardHeight.
void InvalidatePlace(HWND window, POINT p) {
    Invalidate(window, p.x, p.y, p.x + cardMetrics.cardWidth, p.y + cardMetrics.cardHeight);
}

int16_t WasteLeft() {
    return static_cast<int16_t>(PilePosition(PILE_WASTE, 0).x);
}

// Score, snapshot and, after a card went up, the test for a won game, in this order; then what
// the shell follows a move with.
void CompleteMove(HWND window, MoveOutcome outcome) {
    ScoreMove(outcome);
    RecordMove();
    if (outcome == OUTCOME_TO_FOUNDATION) CheckEndOfGame();
    if (moveFollower) moveFollower(window);
}

bool IsCompletedMove(MoveOutcome outcome) {
    return outcome != OUTCOME_NONE && outcome != OUTCOME_RETURNED;
}

void PressStock(HWND window) {
    int16_t n = PileCount(PILE_STOCK);
    int16_t m = PileCount(PILE_WASTE);
    POINT s = PilePosition(PILE_STOCK, 0);
    int16_t w = cardMetrics.cardWidth;
    int16_t h = cardMetrics.cardHeight;
    MoveOutcome outcome = TurnStock();
    if (outcome == OUTCOME_TURNED) {
        if (n >= 2) {
            // Only the count changes on a stock that still holds cards.
            int cx = s.x + w / 2;
            int cy = s.y + h / 2;
            Invalidate(window, cx - cachedMaxCharWidth / 2 - 1, cy - cachedTextHeight / 2 - 1,
                       cx + cachedMaxCharWidth / 2 + 1, cy + cachedTextHeight / 2 + 1);
        } else {
            Invalidate(window, s.x - 1, s.y - 1, s.x + w + 1, s.y + h + 1);
        }
        POINT top = PilePosition(PILE_WASTE, m);
        if (m < WASTE_WINDOW)
            InvalidatePlace(window, top);
        else
            Invalidate(window, WasteLeft(), top.y, top.x + w, top.y + h);
    } else if (outcome == OUTCOME_REDEALT) {
        InvalidatePlace(window, s);
        Invalidate(window, WasteLeft(), s.y, WasteLeft() + WASTE_WINDOW * cardMetrics.wasteStep + w,
                   s.y + h);
    }
    if (IsCompletedMove(outcome)) CompleteMove(window, outcome);
}

void PressPile(HWND window, PileId pile) {
    int16_t n = PileCount(pile);
    CardCode card = TakeCard(pile);
    if (card == NO_CARD) return;
    dragState.card = card;
    dragState.source = pile;
    dragState.image = CopyCardImage(window, card);
    // For the waste the place is taken after the card left it, which is the same place.
    POINT place = IsFoundation(pile) ? PilePosition(pile, 0)
                                     : PilePosition(pile, static_cast<int16_t>(n - 1));
    dragState.imageX = static_cast<int16_t>(place.x);
    dragState.imageY = static_cast<int16_t>(place.y);
    dragState.grabDX = static_cast<int16_t>(place.x - dragState.pressX);
    dragState.grabDY = static_cast<int16_t>(place.y - dragState.pressY);
    if (pile == PILE_WASTE && n >= WASTE_SHIFTS_FROM) {
        // The band ends at the left edge of place 34: the lifted card's own place is repainted as
        // the carried picture uncovers it.
        Invalidate(window, WasteLeft(), place.y, place.x, place.y + cardMetrics.cardHeight);
    }
}

// Drops the carried card on target, or back on its source, and shows the result.
void DropCarriedCard(HWND window, PileId target) {
    Invalidate(window, dragState.imageX, dragState.imageY, dragState.imageX + cardMetrics.cardWidth,
               dragState.imageY + cardMetrics.cardHeight);
    MoveOutcome outcome = DropCard(dragState.card, dragState.source, target);
    PileId receiver = outcome == OUTCOME_RETURNED ? dragState.source : target;
    ForgetCarriedCard();
    POINT place = TopCardPlace(receiver);
    InvalidatePlace(window, place);
    if (receiver == PILE_WASTE && PileCount(PILE_WASTE) >= WASTE_SHIFTS_FROM)
        Invalidate(window, WasteLeft(), place.y, place.x + cardMetrics.cardWidth,
                   place.y + cardMetrics.cardHeight);
    if (IsCompletedMove(outcome)) CompleteMove(window, outcome);
}

}  // namespace

const DragState& CurrentDrag() {
    return dragState;
}

void HandlePress(HWND window, int16_t x, int16_t y) {
    // The release of a carried card was lost outside the window and no move came since: the card
    // goes home first, so none is ever lost or doubled.
    PutBackCarriedCard(window);
    dragState.pressX = x;
    dragState.pressY = y;
    PressPlace(window, HitTestPress(x, y));
}

void PressPlace(HWND window, PileId pile) {
    if (pile == PILE_STOCK)
        PressStock(window);
    else if (pile != NO_PILE)
        PressPile(window, pile);
}

void HandleMove(HWND window, WPARAM keys, int16_t x, int16_t y) {
    if (dragState.card == NO_CARD) return;
    if (!(keys & MK_LBUTTON)) {
        // The button went up where this window could not see it: the card is dropped here.
        PostMessage(window, WM_LBUTTONUP, keys,
                    MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
        return;
    }
    int16_t w = cardMetrics.cardWidth;
    int16_t h = cardMetrics.cardHeight;
    int16_t nx = static_cast<int16_t>(x + dragState.grabDX);
    int16_t ny = static_cast<int16_t>(y + dragState.grabDY);
    int16_t ox = dragState.imageX;
    int16_t oy = dragState.imageY;
    // What the old picture leaves uncovered, in two strips that never reach into the new picture.
    // After a move farther than a card they also cover the stretch between the two, which only
    // repaints what is there already.
    if (nx > ox)
        Invalidate(window, ox, oy, nx, oy + h);
    else
        Invalidate(window, nx + w, oy, ox + w, oy + h);
    int sharedLeft = nx > ox ? nx : ox;
    int sharedRight = (nx < ox ? nx : ox) + w;
    if (ny > oy)
        Invalidate(window, sharedLeft, oy, sharedRight, ny);
    else
        Invalidate(window, sharedLeft, ny + h, sharedRight, oy + h);
    dragState.imageX = nx;
    dragState.imageY = ny;
    HDC dc = GetDC(window);
    DrawBitmapImage(dc, dragState.image, nx, ny, w, h);
    ReleaseDC(window, dc);
    UpdateWindow(window);
}

void HandleRelease(HWND window, int16_t x, int16_t y) {
    if (dragState.card == NO_CARD) return;
    bool click = std::abs(x - dragState.pressX) <= CLICK_TOLERANCE &&
                 std::abs(y - dragState.pressY) <= CLICK_TOLERANCE;
    ReleaseOver(window, HitTestDrop(x, y), click ? RELEASE_CLICK : RELEASE_DRAG);
}

void ReleaseOver(HWND window, PileId pile, ReleaseKind kind) {
    if (dragState.card == NO_CARD) return;
    PileId target = pile;
    if (target == dragState.source)
        target =
            kind == RELEASE_CLICK ? FindDestination(dragState.card, dragState.source) : NO_PILE;
    DropCarriedCard(window, target);
}

void PutBackCarriedCard(HWND window) {
    if (dragState.card == NO_CARD) return;
    DropCarriedCard(window, NO_PILE);
}

void SetMoveFollower(MoveFollower follower) {
    moveFollower = follower;
}

void ForgetCarriedCard() {
    if (dragState.image != 0) DeleteObject(dragState.image);
    dragState.image = 0;
    dragState.card = NO_CARD;
}
