// pictures.h: the pictures made at build time: the 159 card bitmaps CARD100..CARD354, the splash
// LOGO and the icon MORVAINE.
#pragma once

#include "platform/win.h"

// Every picture as a resource: type RT_BITMAP (cards, LOGO) or RT_ICON (MORVAINE), the name in
// capitals, and data from BITMAPINFOHEADER on (a 4-bit uncompressed DIB with the 16 VGA colours),
// whose size is exact. Read by the program's resource table.
extern const RESOURCEENTRY pictureResources[];

// The number of entries in pictureResources.
extern const int pictureResourceCount;
