// position_table.cpp: linear probing over a power-of-two block of slots, each pointing into blocks
// of stored positions, one length byte before each. A position's slot is chosen by the top bits of
// its hash, and each slot keeps the top 24 bits beside where its position is, so that a table of up
// to 2^24 slots grows by moving its slots alone; a larger one hashes each stored position again.
#include "solver/position_table.h"

#include <cstring>
#include <new>
#include <utility>

namespace solver {

namespace {

constexpr size_t FIRST_SLOTS = size_t{1} << 16;
constexpr int TAG_SHIFT = 40;
constexpr int TAG_BITS = 64 - TAG_SHIFT;

int Log2(size_t powerOfTwo) {
    int bits = 0;
    while ((size_t{1} << bits) < powerOfTwo)
        ++bits;
    return bits;
}

uint64_t Mix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

PositionTable::PositionTable(size_t maxBytes) : maxBytes_(maxBytes) {
    size_t slots = FIRST_SLOTS;
    while (slots > 16 && slots * sizeof(uint64_t) + BLOCK_BYTES > maxBytes_)
        slots /= 2;
    if (slots * sizeof(uint64_t) > maxBytes_) return;
    slots_.reset(new (std::nothrow) uint64_t[slots]());
    mask_ = slots_ ? slots - 1 : 0;
    shift_ = 64 - Log2(slots);
}

uint64_t PositionTable::Hash(const uint8_t* bytes, size_t size) const {
    uint64_t h = size * 0x9E3779B97F4A7C15ull;
    size_t i = 0;
    // One multiply a word, and the whole mixed at the end: a hash that a table checking every
    // position byte for byte needs only to spread well.
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    h = Mix(h ^ tail ^ 0xD6E8FEB86659FD93ull);
    // A narrowed hash is mixed again, so that the positions sharing one spread over the slots.
    return hashMask_ == ~uint64_t{0} ? h : Mix(h & hashMask_);
}

const uint8_t* PositionTable::At(uint64_t offset) const {
    return blocks_[offset / BLOCK_BYTES].get() + offset % BLOCK_BYTES;
}

void PositionTable::Place(uint64_t hash, uint64_t offset) {
    size_t i = Index(hash);
    while (slots_[i] != 0)
        i = (i + 1) & mask_;
    slots_[i] = (hash >> TAG_SHIFT << TAG_SHIFT) | (offset + 1);
}

bool PositionTable::Grow() {
    size_t slots = mask_ + 1;
    // The old slots and the new ones, twice as many, are held together while the positions move.
    if (3 * slots * sizeof(uint64_t) + blocks_.size() * BLOCK_BYTES > maxBytes_) return false;
    std::unique_ptr<uint64_t[]> bigger(new (std::nothrow) uint64_t[2 * slots]());
    if (!bigger) return false;
    std::unique_ptr<uint64_t[]> old = std::exchange(slots_, std::move(bigger));
    mask_ = 2 * slots - 1;
    --shift_;
    if (64 - shift_ <= TAG_BITS) {
        for (size_t i = 0; i < slots; ++i)
            if (old[i] != 0) Place(old[i] & ~OFFSET_MASK, (old[i] & OFFSET_MASK) - 1);
        return true;
    }
    old.reset();
    for (size_t b = 0; b < blocks_.size(); ++b) {
        size_t end = b + 1 == blocks_.size() ? blockUsed_ : BLOCK_BYTES;
        for (size_t at = 0; at < end && blocks_[b][at] != 0; at += 1 + blocks_[b][at]) {
            const uint8_t* stored = blocks_[b].get() + at;
            Place(Hash(stored + 1, stored[0]), b * BLOCK_BYTES + at);
        }
    }
    return true;
}

bool PositionTable::Store(const uint8_t* bytes, size_t size, uint64_t* offset) {
    if (blockUsed_ + 1 + size > BLOCK_BYTES) {
        if ((mask_ + 1) * sizeof(uint64_t) + (blocks_.size() + 1) * BLOCK_BYTES > maxBytes_)
            return false;
        if (uint64_t{blocks_.size() + 1} * BLOCK_BYTES > OFFSET_MASK) return false;
        // A block's unused end starts with a length of 0, where a walk over it stops.
        if (!blocks_.empty() && blockUsed_ < BLOCK_BYTES) blocks_.back()[blockUsed_] = 0;
        std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[BLOCK_BYTES]);
        if (!block) return false;
        blocks_.push_back(std::move(block));
        blockUsed_ = 0;
    }
    uint8_t* at = blocks_.back().get() + blockUsed_;
    at[0] = static_cast<uint8_t>(size);
    std::memcpy(at + 1, bytes, size);
    *offset = (blocks_.size() - 1) * BLOCK_BYTES + blockUsed_;
    blockUsed_ += 1 + size;
    return true;
}

Insertion PositionTable::Insert(const uint8_t* bytes, size_t size) {
    if (!slots_ || size == 0 || size > MAX_ENCODED_POSITION) return Insertion::Full;
    uint64_t hash = Hash(bytes, size);
    uint64_t tag = hash >> TAG_SHIFT << TAG_SHIFT;
    size_t i = Index(hash);
    while (slots_[i] != 0) {
        if ((slots_[i] & ~OFFSET_MASK) == tag) {
            const uint8_t* stored = At((slots_[i] & OFFSET_MASK) - 1);
            if (stored[0] == size && std::memcmp(stored + 1, bytes, size) == 0)
                return Insertion::Present;
        }
        i = (i + 1) & mask_;
    }
    size_t slots = mask_ + 1;
    bool grow = 2 * (used_ + 1) > slots;
    // Half full: grow if the allowance lets it, else fill on to nine tenths and stop there.
    if (grow && !Grow() && 10 * (used_ + 1) > 9 * slots) return Insertion::Full;
    uint64_t offset = 0;
    if (!Store(bytes, size, &offset)) return Insertion::Full;
    if (grow && mask_ + 1 > slots) {
        Place(hash, offset);
    } else {
        slots_[i] = tag | (offset + 1);
    }
    ++used_;
    return Insertion::Added;
}

}  // namespace solver
