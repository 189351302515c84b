// dialog_units.h: converting a template's dialog units to pixels through a font's base units.
#pragma once

#include "platform/gdi/gdi_internal.h"

namespace user {

// Pixels for a horizontal or vertical distance in dialog units: units * base.x / 4 (or
// units * base.y / 8), rounded to the nearest pixel; a negative distance is taken half a unit
// toward zero and truncated.
int DialogXToPixels(int units, const gdi::BaseUnits& base);
int DialogYToPixels(int units, const gdi::BaseUnits& base);

}  // namespace user
