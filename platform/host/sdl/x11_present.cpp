// x11_present.cpp: a window's changed pixels put into the window by the host itself: a changed
// area through a small block of memory shared with the server where it offers one, else (and a
// whole window) through the connection with the core protocol's PutImage. The program so keeps one
// copy of a window's pixels (SDL's window surface would be a second, in shared memory) and does not
// wait for the server (SDL waits after every update).
#include "platform/host/sdl/x11_present.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

#include "platform/host/rects.h"
#include "platform/host/sdl/scale.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/x11_shared_memory.h"
#include "platform/host/sdl/x11_window.h"

namespace host::sdl {

namespace {

// An area sent through the connection goes in bands of at most this many bytes.
constexpr size_t BAND_BYTES = 256 * 1024;

// Whether pixels of this depth are 32 bits each, padded to 32 bits a row.
bool ThirtyTwoBitsPerPixel(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool found = false;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth)
            found = formats[i].bits_per_pixel == 32 && formats[i].scanline_pad == 32;
    if (formats != nullptr) XFree(formats);
    return found;
}

bool LittleEndianHost() {
    const uint32_t probe = 1;
    return *reinterpret_cast<const unsigned char*>(&probe) == 1;
}

// An image of `width` x `height` pixels at `pixels`, `perRow` pixels to a row, as the window's
// visual takes them.
XImage ImageOf(const uint32_t* pixels, int width, int height, int perRow, int depth) {
    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<uint32_t*>(pixels));
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = depth;
    image.bytes_per_line = perRow * 4;
    image.bits_per_pixel = 32;
    image.red_mask = 0xFF0000;
    image.green_mask = 0xFF00;
    image.blue_mask = 0xFF;
    XInitImage(&image);
    return image;
}

// Writes the window pixels `width` x `height` at `left`, `top` (`top` a multiple of `scale`) of
// `frame` enlarged `scale` times to `out`, row after row.
void WriteEnlarged(const gdi::Surface& frame, int left, int top, int width, int height, int scale,
                   uint32_t* out) {
    for (int y = 0; y < height; ++y, out += width) {
        if (scale == 1)
            std::copy_n(&frame.at(left, top + y), width, out);
        else if (y % scale == 0)
            EnlargeRow(&frame.at(0, (top + y) / scale), left, width, scale, out);
        else
            std::copy_n(out - width, width, out);
    }
}

}  // namespace

std::unique_ptr<X11Presenter> X11Presenter::For(SDL_Window* window) {
    X11Window x;
    if (!X11WindowOf(window, &x)) return nullptr;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x.display, x.window, &attributes) == 0) return nullptr;
    const Visual* visual = attributes.visual;
    // Depth 24 only: with 32 the top byte would be alpha, and the framebuffer's is 0. SDL takes a
    // DirectColor visual where there is one, its colour map set to show each value as itself.
    bool exact =
        visual != nullptr && (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
        visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF &&
        attributes.depth == 24 && ThirtyTwoBitsPerPixel(x.display, attributes.depth) &&
        ImageByteOrder(x.display) == LSBFirst && LittleEndianHost();
    if (!exact) return nullptr;
    XGCValues values{};
    values.graphics_exposures = False;
    values.foreground = 0;
    GC gc = XCreateGC(x.display, x.window, GCGraphicsExposures | GCForeground, &values);
    if (gc == nullptr) return nullptr;
    return std::unique_ptr<X11Presenter>(
        new X11Presenter(window, x.display, x.window, gc, attributes.depth));
}

X11Presenter::X11Presenter(SDL_Window* window, _XDisplay* display, unsigned long xWindow, _XGC* gc,
                           int depth)
    : window_(window),
      display_(display),
      xWindow_(xWindow),
      gc_(gc),
      depth_(depth),
      shared_(X11SharedMemory::Of(display)) {}

X11Presenter::~X11Presenter() {
    XFreeGC(display_, gc_);
}

void X11Presenter::PutFrame(const gdi::Surface& frame, const RECT& area, int scale, SDL_Point at) {
    int width = (area.right - area.left) * scale, height = (area.bottom - area.top) * scale;
    if (width <= 0 || height <= 0) return;
    int left = area.left * scale, top = area.top * scale;
    int x = (at.x + area.left) * scale, y = (at.y + area.top) * scale;
    size_t rowBytes = static_cast<size_t>(width) * 4;
    if (uint32_t* pixels =
            shared_ ? shared_->Take(rowBytes * static_cast<size_t>(height)) : nullptr) {
        WriteEnlarged(frame, left, top, width, height, scale, pixels);
        XImage image = ImageOf(pixels, width, height, width, depth_);
        shared_->Put(xWindow_, gc_, &image, x, y);
        return;
    }
    // A large area (a whole window) goes through the connection in bands, so that no copy of it is
    // ever whole; the band's memory goes with it.
    int bandRows = std::max(scale, static_cast<int>(BAND_BYTES / rowBytes) / scale * scale);
    std::vector<uint32_t> band(static_cast<size_t>(width) *
                               static_cast<size_t>(std::min(bandRows, height)));
    for (int first = 0; first < height; first += bandRows) {
        int rows = std::min(bandRows, height - first);
        WriteEnlarged(frame, left, top + first, width, rows, scale, band.data());
        XImage image = ImageOf(band.data(), width, rows, width, depth_);
        XPutImage(display_, xWindow_, gc_, &image, 0, 0, x, y + first, static_cast<unsigned>(width),
                  static_cast<unsigned>(rows));
    }
}

void X11Presenter::ClearBeyond(int width, int height, int coveredWidth, int coveredHeight) {
    if (width > coveredWidth)
        XFillRectangle(display_, xWindow_, gc_, coveredWidth, 0,
                       static_cast<unsigned>(width - coveredWidth), static_cast<unsigned>(height));
    if (height > coveredHeight)
        XFillRectangle(display_, xWindow_, gc_, 0, coveredHeight,
                       static_cast<unsigned>(std::min(width, coveredWidth)),
                       static_cast<unsigned>(height - coveredHeight));
}

void X11Presenter::Put(const std::vector<Layer>& layers, const RECT& area) {
    int scale = Scale();
    for (const Layer& layer : layers) {
        const gdi::Surface& frame = *layer.frame;
        PutFrame(frame,
                 Intersection(Shifted(area, -layer.at.x, -layer.at.y),
                              RECT{0, 0, frame.width, frame.height}),
                 scale, layer.at);
    }
    unsent_ = true;
}

void X11Presenter::Send() {
    if (!unsent_) return;
    XFlush(display_);
    unsent_ = false;
}

void X11Presenter::ShowWhole(const gdi::Surface& frame, const std::vector<Layer>& layers) {
    int scale = Scale(), width, height;
    SDL_GetWindowSize(window_, &width, &height);
    ClearBeyond(width, height, frame.width * scale, frame.height * scale);
    Put(layers, RECT{0, 0, frame.width, frame.height});
    Send();
}

}  // namespace host::sdl
