#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/LargeArray.h"
#include "base/LargePages.h"

namespace {

// Each record is filled with a pattern of its own number, so that a slot
// handed out twice, or a free-list link written into a live record, shows.
constexpr size_t kRecordSize = 384;

void Fill(void* record, uint32_t n) {
    auto* words = static_cast<uint32_t*>(record);
    for (size_t i = 0; i < kRecordSize / sizeof(uint32_t); ++i) words[i] = n * 2654435761u + static_cast<uint32_t>(i);
}

bool Holds(const void* record, uint32_t n) {
    const auto* words = static_cast<const uint32_t*>(record);
    for (size_t i = 0; i < kRecordSize / sizeof(uint32_t); ++i)
        if (words[i] != n * 2654435761u + static_cast<uint32_t>(i)) return false;
    return true;
}

}  // namespace

// Records over several blocks: distinct, aligned, never overlapping, and
// slots freed in any order are handed out again without touching the
// records still alive; blocks emptied and refilled work like new ones.
TEST(RecordPoolTest, SlotsStayDistinctThroughFreeAndReuseOverSeveralBlocks) {
    RecordPool pool(kRecordSize);
    const size_t count = 3 * (kLargePageSize / kRecordSize) + 17;  // more than three blocks
    std::vector<void*> records;
    for (size_t i = 0; i < count; ++i) {
        void* r = pool.Allocate();
        ASSERT_EQ(reinterpret_cast<uintptr_t>(r) % alignof(std::max_align_t), 0u);
        Fill(r, static_cast<uint32_t>(i));
        records.push_back(r);
    }
    std::vector<void*> sorted = records;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i)
        ASSERT_GE(static_cast<char*>(sorted[i]) - static_cast<char*>(sorted[i - 1]), ptrdiff_t(kRecordSize));

    // Free every third record, and the whole of the second block's range.
    std::vector<bool> alive(count, true);
    for (size_t i = 0; i < count; ++i)
        if (i % 3 == 0 || (i > count / 3 && i < 2 * count / 3)) {
            pool.Free(records[i]);
            alive[i] = false;
        }
    for (size_t i = 0; i < count; ++i)
        if (alive[i]) ASSERT_TRUE(Holds(records[i], static_cast<uint32_t>(i))) << i;

    // Refill: the new records overlap no live one.
    std::set<void*> live;
    for (size_t i = 0; i < count; ++i)
        if (alive[i]) live.insert(records[i]);
    for (size_t i = 0; i < count; ++i) {
        if (alive[i]) continue;
        void* r = pool.Allocate();
        ASSERT_TRUE(live.insert(r).second);
        records[i] = r;
        Fill(r, static_cast<uint32_t>(i));
        alive[i] = true;
    }
    for (size_t i = 0; i < count; ++i) ASSERT_TRUE(Holds(records[i], static_cast<uint32_t>(i))) << i;

    // Everything freed, then made again.
    for (void* r : records) pool.Free(r);
    for (size_t i = 0; i < count; ++i) {
        records[i] = pool.Allocate();
        Fill(records[i], static_cast<uint32_t>(i + 7));
    }
    for (size_t i = 0; i < count; ++i) ASSERT_TRUE(Holds(records[i], static_cast<uint32_t>(i + 7))) << i;
    for (void* r : records) pool.Free(r);
}

TEST(LargeBufferTest, BlocksOfAnySizeHoldTheirBytes) {
    for (size_t size : {size_t{1}, size_t{4096}, kLargePageSize, kLargePageSize + 1, 3 * kLargePageSize - 5}) {
        SCOPED_TRACE(size);
        auto* block = static_cast<unsigned char*>(AllocateLargeBuffer(size));
        for (size_t i = 0; i < size; ++i) block[i] = static_cast<unsigned char>(i * 31);
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i * 31));
        FreeLargeBuffer(block, size);
    }
}

// Growth past the quarter megabyte from which the array moves to huge-page
// memory keeps every value, also when the value pushed lies in the array.
TEST(LargeArrayTest, GrowthAcrossTheLargeThresholdKeepsEveryValue) {
    LargeArray<uint64_t> values;
    const size_t count = 300000;  // 2.4 MB
    values.push_back(12345);
    for (size_t i = 1; i < count; ++i) values.push_back(i % 1000 == 0 ? values[0] : i * 3);
    ASSERT_EQ(values.size(), count);
    for (size_t i = 1; i < count; ++i) ASSERT_EQ(values[i], i % 1000 == 0 ? 12345u : i * 3) << i;

    LargeArray<uint64_t> copy = values;
    values.resize(10);
    EXPECT_EQ(copy.size(), count);
    EXPECT_EQ(copy[count - 1], (count - 1) * 3);
    copy.resize(count + 5, 9);
    EXPECT_EQ(copy[count + 4], 9u);
    EXPECT_EQ(copy[count - 1], (count - 1) * 3);

    LargeArray<uint64_t> moved = std::move(copy);
    EXPECT_EQ(moved.size(), count + 5);
    moved.assign(1 << 20, 7);  // larger than before: old memory dropped first
    EXPECT_EQ(moved.size(), size_t{1} << 20);
    EXPECT_TRUE(std::all_of(moved.begin(), moved.end(), [](uint64_t v) { return v == 7; }));
    moved.swap(values);
    EXPECT_EQ(moved.size(), 10u);
    EXPECT_EQ(values.size(), size_t{1} << 20);
    moved.clear();
    EXPECT_TRUE(moved.empty());
}

namespace {

// Whether the mapping that holds `address` is marked for huge pages, read
// from the kernel's own account of this process's memory.
bool AdvisedForHugePages(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    std::string line;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " ", &from, &to) == 2 && line.find(' ') > line.find('-')) {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return (line + " ").find(" hg ") != std::string::npos;
        }
    }
    return false;
}

}  // namespace

TEST(HeapOnLargePagesTest, HeapGrownByALargeReadIsAdvisedForHugePages) {
    if (!LargePagePoolsEnabled()) GTEST_SKIP() << "checked-memory builds leave the heap alone";
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) GTEST_SKIP() << "no huge pages here";

    char* const heapBefore = static_cast<char*>(::sbrk(0));
    std::vector<std::unique_ptr<char[]>> blocks;
    {
        // Like a read: many small records, with the advice asked for now and then.
        HeapOnLargePages heap;
        for (int i = 0; i < 20000; ++i) {
            blocks.emplace_back(new char[4000]);
            std::memset(blocks.back().get(), i & 0xff, 4000);
            if (i % 500 == 0) heap.Advise();
        }
        heap.Advise();
    }
    // The last records lie in the part of the heap the read grew, and that
    // part is advised; the first ones may reuse memory freed earlier.
    const char* last = blocks.back().get();
    ASSERT_GT(last, heapBefore) << "the records did not come from new heap";
    EXPECT_TRUE(AdvisedForHugePages(last));
    EXPECT_EQ(blocks[12345][17], static_cast<char>(12345 & 0xff));
}
