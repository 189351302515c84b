// memory.cpp: movable global memory behind 16-bit handles with lock counts, and the free-space
// query.
#if defined(__EMSCRIPTEN__)
#include <emscripten/heap.h>
#elif defined(_WIN32)
#include "platform/kernel/win32/system_memory.h"
#else
#include <sys/sysinfo.h>
#endif

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"

namespace {

// Larger requests fail, as they would in 386 enhanced mode (16 MB less 64 KB per block).
constexpr DWORD MAX_GLOBAL_BLOCK_BYTES = 0x00FF0000;
// A fresh block without GMEM_ZEROINIT is filled with this, so that nothing comes to rely on zeros.
constexpr uint8_t FRESH_BLOCK_FILL = 0xA5;
// Handles are 16 bits and never 0; at most this many blocks are alive at once.
constexpr size_t MAX_LIVE_BLOCKS = 0xFFFF;

struct Block {
    std::unique_ptr<uint8_t[]> bytes;
    int locks = 0;
};

// Every block is movable with its own lock count: the program asks for movable blocks only, and a
// handle maps to one stable allocation for the block's whole life.
class BlockTable {
  public:
    HGLOBAL add(std::unique_ptr<uint8_t[]> bytes) {
        if (blocks_.size() >= MAX_LIVE_BLOCKS) return 0;
        // Handles are handed out round the whole 16-bit range before one comes back, so a stale
        // handle of a freed block is refused rather than reaching a newer block.
        do {
            next_ = static_cast<HGLOBAL>(next_ + 1);
        } while (next_ == 0 || blocks_.count(next_) != 0);
        blocks_[next_].bytes = std::move(bytes);
        return next_;
    }
    Block* find(HGLOBAL mem) {
        auto it = blocks_.find(mem);
        return it == blocks_.end() ? nullptr : &it->second;
    }
    void remove(HGLOBAL mem) { blocks_.erase(mem); }
    int live() const { return static_cast<int>(blocks_.size()); }

  private:
    std::unordered_map<HGLOBAL, Block> blocks_;
    HGLOBAL next_ = 0;
};

BlockTable& Blocks() {
    static BlockTable table;
    return table;
}

// Successful allocations still allowed before the planned failure; negative: none planned.
int allocationsBeforeFailure = -1;

bool PlannedFailureDue() {
    if (allocationsBeforeFailure < 0) return false;
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        return true;
    }
    --allocationsBeforeFailure;
    return false;
}

bool freeSpaceFixed = false;
DWORD freeSpaceAnswer = 0;

DWORD ClampToDword(unsigned long long bytes) {
    return bytes > std::numeric_limits<DWORD>::max() ? std::numeric_limits<DWORD>::max()
                                                     : static_cast<DWORD>(bytes);
}

#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
// MemAvailable of /proc/meminfo in bytes; false when the line is not there.
bool ReadMemAvailable(unsigned long long* bytes) {
    std::FILE* meminfo = std::fopen("/proc/meminfo", "r");
    if (meminfo == nullptr) return false;
    char line[256];
    unsigned long long kilobytes = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, meminfo) != nullptr)
        found = std::sscanf(line, "MemAvailable: %llu", &kilobytes) == 1;
    std::fclose(meminfo);
    if (found) *bytes = kilobytes * 1024ULL;
    return found;
}
#endif

}  // namespace

// GlobalAlloc: a new block of `bytes`, zeroed with GMEM_ZEROINIT, otherwise filled with a pattern.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (PlannedFailureDue()) return 0;
    // A block of no bytes would have nothing to lock; such a request fails.
    if (bytes == 0 || bytes > MAX_GLOBAL_BLOCK_BYTES) return 0;
    std::unique_ptr<uint8_t[]> storage(new (std::nothrow) uint8_t[bytes]);
    if (!storage) return 0;
    std::memset(storage.get(), (flags & GMEM_ZEROINIT) ? 0 : FRESH_BLOCK_FILL, bytes);
    return Blocks().add(std::move(storage));
}

// GlobalLock: the block's address, counting one more lock; NULL for a handle that is not a block.
LPVOID GlobalLock(HGLOBAL mem) {
    Block* block = Blocks().find(mem);
    if (block == nullptr) return nullptr;
    ++block->locks;
    return block->bytes.get();
}

// GlobalUnlock: counts one lock less; FALSE once no lock is left (or for a handle that is no
// block).
BOOL GlobalUnlock(HGLOBAL mem) {
    Block* block = Blocks().find(mem);
    if (block == nullptr || block->locks == 0) return FALSE;
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

// GlobalFree: NULL once the block is freed; the handle itself when it is locked or no block.
HGLOBAL GlobalFree(HGLOBAL mem) {
    Block* block = Blocks().find(mem);
    if (block == nullptr) return mem;
    if (block->locks > 0) {
        // A locked block stays: its address may still be in use. The caller should unlock first.
        std::fprintf(stderr, "GlobalFree: block %#06x is still locked %d time(s); not freed\n",
                     static_cast<unsigned>(mem), block->locks);
        return mem;
    }
    Blocks().remove(mem);
    return 0;
}

// GetFreeSpace: the bytes of memory available, or the fixed answer a control has set.
DWORD GetFreeSpace(UINT) {
    if (freeSpaceFixed) return freeSpaceAnswer;
#if defined(__EMSCRIPTEN__)
    // In a web page the program's memory is its own heap, which may grow up to a limit.
    return ClampToDword(emscripten_get_heap_max() - emscripten_get_heap_size());
#elif defined(_WIN32)
    return ClampToDword(kernel::win32::AvailableMemoryBytes());
#else
    unsigned long long bytes = 0;
    if (ReadMemAvailable(&bytes)) return ClampToDword(bytes);
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    return ClampToDword((static_cast<unsigned long long>(info.freeram) + info.bufferram) *
                        info.mem_unit);
#endif
}

namespace kernel {

int LiveGlobalBlocks() {
    return Blocks().live();
}

void FailGlobalAllocAfter(int successes) {
    allocationsBeforeFailure = successes < 0 ? -1 : successes;
}

void SetFreeSpaceAnswer(DWORD bytes) {
    freeSpaceFixed = true;
    freeSpaceAnswer = bytes;
}

void UseRealFreeSpace() {
    freeSpaceFixed = false;
}

}  // namespace kernel
