// seen_table.cpp: linear probing over a power-of-two block; 0 marks a free slot.
#include "solver/seen_table.h"

#include <new>

namespace solver {

namespace {

constexpr size_t FIRST_SLOTS = size_t{1} << 16;

}  // namespace

SeenTable::SeenTable(size_t maxBytes) : maxBytes_(maxBytes) {
    size_t slots = FIRST_SLOTS;
    while (slots > 16 && slots * sizeof(uint64_t) > maxBytes_)
        slots /= 2;
    slots_.reset(new (std::nothrow) uint64_t[slots]());
    mask_ = slots_ ? slots - 1 : 0;
}

void SeenTable::Place(uint64_t key) {
    size_t i = static_cast<size_t>(key) & mask_;
    while (slots_[i] != 0)
        i = (i + 1) & mask_;
    slots_[i] = key;
}

bool SeenTable::Grow() {
    size_t slots = mask_ + 1;
    // The old block and the new one, twice its size, are held together while the keys move over.
    if (3 * slots * sizeof(uint64_t) > maxBytes_) return false;
    std::unique_ptr<uint64_t[]> old(new (std::nothrow) uint64_t[2 * slots]());
    if (!old) return false;
    old.swap(slots_);
    mask_ = 2 * slots - 1;
    for (size_t i = 0; i < slots; ++i)
        if (old[i] != 0) Place(old[i]);
    return true;
}

Insertion SeenTable::Insert(uint64_t key) {
    if (!slots_) return Insertion::Full;
    if (key == 0) key = 1;
    size_t i = static_cast<size_t>(key) & mask_;
    while (slots_[i] != 0) {
        if (slots_[i] == key) return Insertion::Present;
        i = (i + 1) & mask_;
    }
    size_t slots = mask_ + 1;
    // Half full: grow if the allowance lets it, else fill on to nine tenths and stop there.
    if (2 * (used_ + 1) > slots) {
        if (Grow()) {
            Place(key);
            ++used_;
            return Insertion::Added;
        }
        if (10 * (used_ + 1) > 9 * slots) return Insertion::Full;
    }
    slots_[i] = key;
    ++used_;
    return Insertion::Added;
}

}  // namespace solver
