// dialog_units.cpp: dialog units to pixels.
#include "platform/user/dialog_units.h"

namespace user {

namespace {

constexpr int X_UNITS_PER_BASE = 4;
constexpr int Y_UNITS_PER_BASE = 8;

// Adds half a unit and truncates toward zero: MulDiv's rounding for positive values, and for a
// negative distance -1 unit of a 16-high font is 1 pixel, not 2.
int Scale(int units, int base, int divisor) {
    return (units * base + divisor / 2) / divisor;
}

}  // namespace

int DialogXToPixels(int units, const gdi::BaseUnits& base) {
    return Scale(units, base.x, X_UNITS_PER_BASE);
}
int DialogYToPixels(int units, const gdi::BaseUnits& base) {
    return Scale(units, base.y, Y_UNITS_PER_BASE);
}

}  // namespace user
