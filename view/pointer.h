// pointer.h: the left button on the table: a press turns the stock or lifts a card, the card's
// picture follows the pointer, and the release drops it, or a click sends it where the rules
// choose.
#pragma once

#include <cstdint>

#include "model/table.h"
#include "platform/win.h"

// A release at most this many pixels from the press, in both directions, over the card's own pile
// is a click; 3 pixels away in either direction it is a drag that puts the card back.
constexpr int16_t CLICK_TOLERANCE = 2;

// While card is not NO_CARD, that card is in no pile of the table and image holds its picture.
struct DragState {
    CardCode card;           // the carried card, NO_CARD when nothing is carried
    PileId source;           // the column, foundation or waste it was taken from
    HBITMAP image;           // the private copy of its picture, owned from press to release
    int16_t imageX, imageY;  // where the picture was drawn last; at the press, the card's place
    int16_t grabDX, grabDY;  // the card's place minus the press point
    int16_t pressX, pressY;  // the pointer at the last press, also one that took nothing
};

// The drag as it stands, for reading.
const DragState& CurrentDrag();

// WM_LBUTTONDOWN and WM_LBUTTONDBLCLK alike: a card still carried goes back first, then the stock
// is turned or the top card under the pointer lifted.
void HandlePress(HWND window, int16_t x, int16_t y);
// WM_MOUSEMOVE: draws the carried picture at the pointer and repaints what it uncovered; a move
// with the button up while carrying posts the release that was lost outside the window.
void HandleMove(HWND window, WPARAM keys, int16_t x, int16_t y);
// WM_LBUTTONUP: drops the carried card on the pile under the pointer, or where a click sends it.
void HandleRelease(HWND window, int16_t x, int16_t y);

// What a press on a pile's place does, without a pointer: the stock is turned (or redealt), or the
// top card of a column, a foundation or the waste is taken and carried. For the keyboard.
void PressPlace(HWND window, PileId pile);
// How a release over the carried card's own source counts: a click sends the card where the rules
// choose, a drag puts it back.
enum ReleaseKind : uint8_t { RELEASE_DRAG, RELEASE_CLICK };
// What a release over `pile` does with the carried card (nothing when none is carried): dropped
// there if the rules allow it, otherwise back on its source. HandleRelease and the keyboard alike.
void ReleaseOver(HWND window, PileId pile, ReleaseKind kind);
// Puts a carried card back on its source as a refused drop does, with the same repainting; nothing
// when no card is carried. For commands chosen from the keyboard while a card is carried.
void PutBackCarriedCard(HWND window);
// Called after every completed move of the pointer or the keyboard, once it is scored and recorded
// (not after Undo or Redo): the shell follows a move with what extras mode adds. Nothing is called
// until one is set.
typedef void (*MoveFollower)(HWND window);
void SetMoveFollower(MoveFollower follower);
// Gives back the carried card's picture and carries nothing; the card itself is not put back, so
// only for New and Restart, whose deal places every card anew, and for the window's end.
void ForgetCarriedCard();
