// seen_table.h: the set of position keys a search has met, an open-addressing table that grows by
// doubling within a fixed allowance of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace solver {

enum class Insertion { Added, Present, Full };

class SeenTable {
  public:
    // The table never holds more than `maxBytes`, counting the old block while it grows.
    explicit SeenTable(size_t maxBytes);
    // Adds a key (any value; 0 is stored as 1); Full when the allowance leaves no room for it.
    Insertion Insert(uint64_t key);
    size_t Bytes() const { return (mask_ + 1) * sizeof(uint64_t); }

  private:
    bool Grow();
    void Place(uint64_t key);

    std::unique_ptr<uint64_t[]> slots_;
    size_t mask_ = 0;
    size_t used_ = 0;
    size_t maxBytes_;
};

}  // namespace solver
