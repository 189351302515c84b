// x11_shared_memory.cpp: making, attaching and using the memory shared with the X server.
#include "platform/host/sdl/x11_shared_memory.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace host::sdl {

namespace {

// The block holds the areas of one burst (a dragged card with what it uncovers, also at scale 2; a
// menu's bar and its pop-up) without waiting for the server; a larger area (a whole window) goes
// through the connection, and the block's memory is touched only as far as small areas reach.
constexpr size_t BLOCK_BYTES = 2 * X11SharedMemory::MOST_BYTES_A_PUT;

std::weak_ptr<X11SharedMemory> current;

// While the server is asked to attach the segment: whether it refused, and the handler that was in
// place before, which every other error goes on to.
bool attachRefused = false;
XErrorHandler handlerBeforeAttach = nullptr;

// The server refuses a segment it cannot reach (one on another machine) with BadAccess.
int NoteRefusal(Display* display, XErrorEvent* error) {
    if (error->error_code == BadAccess) {
        attachRefused = true;
        return 0;
    }
    return handlerBeforeAttach != nullptr ? handlerBeforeAttach(display, error) : 0;
}

// Whether the server attaches the segment: one on another machine cannot, and says so with an
// error, which is caught here instead of ending the program.
bool ServerAttaches(Display* display, XShmSegmentInfo* info) {
    XSync(display, False);
    attachRefused = false;
    handlerBeforeAttach = XSetErrorHandler(NoteRefusal);
    Status sent = XShmAttach(display, info);
    XSync(display, False);
    XSetErrorHandler(handlerBeforeAttach);
    handlerBeforeAttach = nullptr;
    return sent != 0 && !attachRefused;
}

}  // namespace

std::shared_ptr<X11SharedMemory> X11SharedMemory::Of(Display* display) {
    if (auto held = current.lock(); held && held->display_ == display) return held;
    if (!XShmQueryExtension(display)) return nullptr;
    XShmSegmentInfo info{};
    // Readable and writable by this user alone: the X server runs as the user, or may read all.
    info.shmid = shmget(IPC_PRIVATE, BLOCK_BYTES, IPC_CREAT | 0600);
    if (info.shmid < 0) return nullptr;
    info.shmaddr = static_cast<char*>(shmat(info.shmid, nullptr, 0));
    info.readOnly = False;
    bool attached = info.shmaddr != reinterpret_cast<char*>(-1) && ServerAttaches(display, &info);
    // Marked for removal at once: it then goes when both sides have let go, however the program
    // ends.
    shmctl(info.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (info.shmaddr != reinterpret_cast<char*>(-1)) shmdt(info.shmaddr);
        return nullptr;
    }
    std::shared_ptr<X11SharedMemory> made(new X11SharedMemory(display, info, BLOCK_BYTES));
    current = made;
    return made;
}

X11SharedMemory::X11SharedMemory(Display* display, const XShmSegmentInfo& info, size_t bytes)
    : display_(display), info_(info), bytes_(bytes) {}

X11SharedMemory::~X11SharedMemory() {
    XShmDetach(display_, &info_);
    // The server lets go before the pages do.
    XSync(display_, False);
    shmdt(info_.shmaddr);
}

uint32_t* X11SharedMemory::Take(size_t bytes) {
    if (bytes > MOST_BYTES_A_PUT) return nullptr;
    // Requests are numbered in order, and whatever the server sends says how far it has got: the
    // pointer's events keep telling, so a wait is rare.
    unsigned long done = XLastKnownRequestProcessed(display_);
    std::erase_if(sent_, [done](const Sent& s) { return static_cast<long>(done - s.serial) >= 0; });
    // Once the server has read everything, the block is used from its start again, so that only as
    // much of it is ever touched as one burst needs.
    size_t begin = !sent_.empty() && takenEnd_ + bytes <= bytes_ ? takenEnd_ : 0;
    size_t end = begin + bytes;
    for (const Sent& s : sent_) {
        if (s.begin < end && begin < s.end) {
            XSync(display_, False);
            sent_.clear();
            break;
        }
    }
    taken_ = begin;
    takenEnd_ = end;
    return reinterpret_cast<uint32_t*>(info_.shmaddr + begin);
}

void X11SharedMemory::Put(Drawable drawable, GC gc, XImage* image, int x, int y) {
    image->obdata = reinterpret_cast<char*>(&info_);
    sent_.push_back(Sent{taken_, takenEnd_, NextRequest(display_)});
    XShmPutImage(display_, drawable, gc, image, 0, 0, x, y, static_cast<unsigned>(image->width),
                 static_cast<unsigned>(image->height), False);
}

}  // namespace host::sdl
