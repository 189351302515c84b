// position_table.h: the set of positions a proving search has met, each held whole, so that two
// positions are taken for one only when every card of them agrees: a loss it reports is a proof,
// whatever the keys do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/seen_table.h"

namespace solver {

// The longest encoding a position may have; one byte tells its length.
constexpr size_t MAX_ENCODED_POSITION = 255;

class PositionTable {
  public:
    // The slots and the stored positions together never hold more than `maxBytes`.
    explicit PositionTable(size_t maxBytes);
    // Adds the position of `size` bytes (1 to MAX_ENCODED_POSITION); Present only when a position
    // with the same bytes is held already, Full when the allowance leaves no room for it.
    Insertion Insert(const uint8_t* bytes, size_t size);
    // Tests narrow the hash to a few bits, so that most positions share theirs with others.
    void NarrowHash(uint64_t mask) { hashMask_ = mask; }
    size_t Bytes() const { return (mask_ + 1) * sizeof(uint64_t) + blocks_.size() * BLOCK_BYTES; }

  private:
    static constexpr size_t BLOCK_BYTES = size_t{1} << 20;
    // A slot: the hash's top 24 bits, then where the position is stored, plus 1; 0 when free.
    static constexpr int OFFSET_BITS = 40;
    static constexpr uint64_t OFFSET_MASK = (uint64_t{1} << OFFSET_BITS) - 1;

    uint64_t Hash(const uint8_t* bytes, size_t size) const;
    bool Grow();
    size_t Index(uint64_t hash) const { return static_cast<size_t>(hash >> shift_); }
    void Place(uint64_t hash, uint64_t offset);
    const uint8_t* At(uint64_t offset) const;
    bool Store(const uint8_t* bytes, size_t size, uint64_t* offset);

    std::unique_ptr<uint64_t[]> slots_;
    size_t mask_ = 0;
    int shift_ = 64;  // a hash's slot is its top bits: as many as the slots' count has
    size_t used_ = 0;
    std::vector<std::unique_ptr<uint8_t[]>> blocks_;
    size_t blockUsed_ = BLOCK_BYTES;
    size_t maxBytes_;
    uint64_t hashMask_ = ~uint64_t{0};
};

}  // namespace solver
