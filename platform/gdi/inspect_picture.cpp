// inspect_picture.cpp: a picture read as LoadBitmap reads it, for code outside the stand-in
// (inspect.h).
#include "platform/gdi/dib.h"
#include "platform/inspect.h"

namespace inspect {

bool ReadPicture(const void* dib, size_t size, gdi::Surface* pixels) {
    return dib && pixels && gdi::ReadDib(static_cast<const uint8_t*>(dib), size, *pixels);
}

}  // namespace inspect
