// x11_shared_memory.h: memory shared with the X server (MIT-SHM), used round and round, where the
// host puts a window's changed pixels for the server to copy without them going through the
// connection.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace host::sdl {

class X11SharedMemory {
  public:
    // The block shared with the X server of `display`, made on first use and kept while any caller
    // holds it; nullptr where the server offers no shared memory to this program (another machine,
    // no MIT-SHM).
    static std::shared_ptr<X11SharedMemory> Of(Display* display);
    ~X11SharedMemory();
    X11SharedMemory(const X11SharedMemory&) = delete;
    X11SharedMemory& operator=(const X11SharedMemory&) = delete;

    // The most bytes one put may take.
    static constexpr size_t MOST_BYTES_A_PUT = 256 * 1024;

    // Room for `bytes` that the server has finished reading, to be written and then put with
    // `Put`; nullptr when they are more than one put may take. Waits for the server only when it
    // has not yet taken what was put there before.
    uint32_t* Take(size_t bytes);
    // Puts the pixels written where `Take` answered into `drawable` at x, y; `image` describes
    // them, as the drawable's visual takes them.
    void Put(Drawable drawable, GC gc, XImage* image, int x, int y);

  private:
    X11SharedMemory(Display* display, const XShmSegmentInfo& info, size_t bytes);

    // A stretch of the block put with request `serial`, which the server may still be reading.
    struct Sent {
        size_t begin, end;
        unsigned long serial;
    };

    Display* display_;
    XShmSegmentInfo info_;
    size_t bytes_;
    size_t taken_ = 0, takenEnd_ = 0;  // what `Take` answered last
    std::vector<Sent> sent_;
};

}  // namespace host::sdl
