// memory_test.cpp: global memory handles, lock counts, fill, refused frees and failure control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"

namespace {

// Follows memory blocks through their handles: `GlobalAlloc` gives a handle, `GlobalLock` turns it
// into an address and counts the lock, `GlobalUnlock` counts down, and `GlobalFree` answers 0 on
// success or the handle when it refuses. The count of live blocks, the planned failure and the
// free space answer belong to the process, not to a test. Counts are therefore compared with one
// taken at the start, and each planned failure is used up or cancelled before its test ends.
TEST(GlobalMemory, LockCountsAndUnlockAnswers) {
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 100);
    ASSERT_NE(mem, 0);
    void* first = GlobalLock(mem);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalLock(mem), first) << "a block stays where it is";
    EXPECT_TRUE(GlobalUnlock(mem)) << "one lock is still held";
    EXPECT_FALSE(GlobalUnlock(mem)) << "the count has reached 0";
    EXPECT_FALSE(GlobalUnlock(mem)) << "an unlocked block stays at 0";
    EXPECT_EQ(GlobalFree(mem), 0);
}

TEST(GlobalMemory, LockedBlockIsNotFreed) {
    const int before = kernel::LiveGlobalBlocks();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 64);
    auto* bytes = static_cast<uint8_t*>(GlobalLock(mem));
    ASSERT_NE(bytes, nullptr);
    bytes[0] = 42;
    EXPECT_EQ(GlobalFree(mem), mem) << "refused: the answer is the handle";
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before + 1);
    EXPECT_EQ(bytes[0], 42) << "the refused block is intact";
    // False means here that the count has reached 0, not that the call failed; only now can the
    // block be freed.
    EXPECT_FALSE(GlobalUnlock(mem));
    EXPECT_EQ(GlobalFree(mem), 0);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before);
    EXPECT_EQ(GlobalLock(mem), nullptr) << "a freed handle is no longer a block";
    EXPECT_EQ(GlobalFree(mem), mem);
}

TEST(GlobalMemory, ZeroInitClearsAndOtherBlocksHoldNoZeros) {
    constexpr DWORD SIZE = 50526;
    HGLOBAL zeroed = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE);
    HGLOBAL plain = GlobalAlloc(GMEM_MOVEABLE, SIZE);
    auto* z = static_cast<uint8_t*>(GlobalLock(zeroed));
    auto* p = static_cast<uint8_t*>(GlobalLock(plain));
    ASSERT_NE(z, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(std::all_of(z, z + SIZE, [](uint8_t b) { return b == 0; }));
    // Memory not asked to be cleared is filled with nonzero bytes, so code that wrongly counts on
    // zeros shows itself.
    EXPECT_TRUE(std::none_of(p, p + SIZE, [](uint8_t b) { return b == 0; }));
    // Both locks must go first, since a locked block is not freed.
    GlobalUnlock(zeroed);
    GlobalUnlock(plain);
    GlobalFree(zeroed);
    GlobalFree(plain);
}

TEST(GlobalMemory, HandlesAreNeverZeroNorReusedAtOnce) {
    HGLOBAL kept = GlobalAlloc(GMEM_MOVEABLE, 8);
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 8);
    ASSERT_EQ(GlobalFree(freed), 0);
    HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_NE(next, freed) << "a stale handle must not reach a new block";
    GlobalFree(next);
    // Round the whole 16-bit range and more: no handle is 0 and a live block keeps its own.
    for (int i = 0; i < 70000; ++i) {
        // 70,000 rounds exceed the 65,536 values a 16-bit handle can take, so the numbering has to
        // come round and step over both 0 and the live `kept`.
        HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 1);
        ASSERT_NE(mem, 0);
        ASSERT_NE(mem, kept);
        ASSERT_EQ(GlobalFree(mem), 0);
    }
    EXPECT_NE(GlobalLock(kept), nullptr);
    GlobalUnlock(kept);
    GlobalFree(kept);
}

TEST(GlobalMemory, PlannedFailureHitsTheChosenAllocationOnce) {
    kernel::FailGlobalAllocAfter(2);
    std::vector<HGLOBAL> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(GlobalAlloc(GMEM_MOVEABLE, 16));
    EXPECT_NE(got[0], 0);
    EXPECT_NE(got[1], 0);
    EXPECT_EQ(got[2], 0);
    EXPECT_NE(got[3], 0);

    kernel::FailGlobalAllocAfter(0);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 16), 0);

    kernel::FailGlobalAllocAfter(0);
    kernel::FailGlobalAllocAfter(-1);
    HGLOBAL after = GlobalAlloc(GMEM_MOVEABLE, 16);
    EXPECT_NE(after, 0) << "a cancelled failure does not happen";
    got.push_back(after);
    for (HGLOBAL mem : got)
        if (mem != 0) GlobalFree(mem);
}

TEST(GlobalMemory, LiveCountFollowsAllocAndFree) {
    const int before = kernel::LiveGlobalBlocks();
    HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 10);
    HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 10);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before + 2);
    GlobalFree(a);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before + 1);
    kernel::FailGlobalAllocAfter(0);
    GlobalAlloc(GMEM_MOVEABLE, 10);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before + 1) << "a failed allocation leaves nothing";
    GlobalFree(b);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before);
}

TEST(GlobalMemory, BadRequestsAndHandlesAnswerFailure) {
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0), 0);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0xFFFFFFFF), 0);
    // These values must belong to no live block, which is one more reason for each test to free
    // what it allocates.
    for (HGLOBAL bad : {HGLOBAL(0), HGLOBAL(0x1234), HGLOBAL(0xFFFF)}) {
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_FALSE(GlobalUnlock(bad));
        // For handle 0 this cannot tell refusal from success, as both answer 0.
        EXPECT_EQ(GlobalFree(bad), bad);
    }
}

TEST(FreeSpace, FixedAnswerAndRealFigure) {
    kernel::SetFreeSpaceAnswer(279999);
    EXPECT_EQ(GetFreeSpace(0), 279999u);
    kernel::SetFreeSpaceAnswer(0);
    EXPECT_EQ(GetFreeSpace(0), 0u);
    kernel::UseRealFreeSpace();
    EXPECT_GT(GetFreeSpace(0), 280000u)
        << "a machine that runs tests has more than 280000 bytes free";
}

}  // namespace
