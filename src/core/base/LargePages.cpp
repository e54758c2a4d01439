#include "base/LargePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define NESTREL_CHECKED_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NESTREL_CHECKED_MEMORY 1
#endif
#endif

void* MapLargeBlock(size_t size) {
    // Map one huge page more than asked, then cut the ends off so that the
    // block starts on a huge-page boundary (where the kernel can back it
    // with huge pages, and where a slot finds its block by masking).
    const size_t mapped = size + kLargePageSize;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kLargePageSize - 1) & ~(uintptr_t{kLargePageSize} - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const uintptr_t end = start + mapped;
    if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(block, size, MADV_HUGEPAGE);  // advice only: refused, the block keeps small pages
#endif
    return block;
}

void UnmapLargeBlock(void* block, size_t size) {
    if (block) ::munmap(block, size);
}

bool LargePagePoolsEnabled() {
#ifdef NESTREL_CHECKED_MEMORY
    return false;
#else
    return true;
#endif
}

namespace {
constexpr size_t RoundToLargePages(size_t n) { return (n + kLargePageSize - 1) / kLargePageSize * kLargePageSize; }
}  // namespace

void* AllocateLargeBuffer(size_t size) {
    if (!LargePagePoolsEnabled()) return ::operator new(size);
    if (size > SIZE_MAX - 2 * kLargePageSize) throw std::bad_alloc();
    void* block = MapLargeBlock(RoundToLargePages(size == 0 ? 1 : size));
    if (!block) throw std::bad_alloc();
    return block;
}

void FreeLargeBuffer(void* buffer, size_t size) {
    if (!buffer) return;
    if (!LargePagePoolsEnabled())
        ::operator delete(buffer);
    else
        UnmapLargeBlock(buffer, RoundToLargePages(size == 0 ? 1 : size));
}

namespace {
// Growth of the heap past which a read counts as large.
constexpr size_t kEngageAfter = size_t{1} << 20;
// How far the heap grows at a time once engaged: the huge pages fill from it.
constexpr size_t kHeapStep = size_t{64} << 20;
// glibc's own default for the same setting, put back afterwards.
constexpr size_t kDefaultTopPad = size_t{128} << 10;

char* HeapEnd() {
    void* end = ::sbrk(0);
    return end == reinterpret_cast<void*>(-1) ? nullptr : static_cast<char*>(end);
}
}  // namespace

HeapOnLargePages::HeapOnLargePages() {
    if (LargePagePoolsEnabled()) start_ = HeapEnd();
}

HeapOnLargePages::~HeapOnLargePages() {
    if (engaged_) ::mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));
}

void HeapOnLargePages::Advise() {
    if (!start_) return;
    char* end = HeapEnd();
    if (!end) return;
    if (!engaged_) {
        if (end < start_ || static_cast<size_t>(end - start_) < kEngageAfter) return;
        // Setting the step also fixes glibc's mmap threshold where it stands
        // (it no longer adapts); allocations above it are mapped on their own,
        // as they are by default.
        ::mallopt(M_TOP_PAD, static_cast<int>(kHeapStep));
        engaged_ = true;
        // What the heap holds already keeps its small pages; the steps it
        // grows by from now on are advised.
        advisedEnd_ = end;
        return;
    }
    if (end <= advisedEnd_) return;
#ifdef MADV_HUGEPAGE
    // Only whole pages can be advised; the span already touched keeps its
    // small pages, what the heap hands out next can be huge.
    const auto pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    char* from = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(advisedEnd_) & ~(pageSize - 1));
    ::madvise(from, static_cast<size_t>(end - from), MADV_HUGEPAGE);  // advice only
#endif
    advisedEnd_ = end;
}

// The header at the start of each block; the slots follow it.
struct RecordPool::Block {
    Block* prev;
    Block* next;
    void* freeSlots;  // a list threaded through the freed slots
    size_t unused;    // slots at the end never handed out
    size_t live;
    bool linked;
};

namespace {
constexpr size_t kSlotAlign = alignof(std::max_align_t);
constexpr size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }
constexpr size_t kHeaderSize = RoundUp(64, kSlotAlign);
}  // namespace

RecordPool::RecordPool(size_t recordSize)
    : recordSize_(RoundUp(recordSize < sizeof(void*) ? sizeof(void*) : recordSize, kSlotAlign)),
      slotsPerBlock_((kLargePageSize - kHeaderSize) / recordSize_) {
    static_assert(sizeof(Block) <= kHeaderSize);
}

RecordPool::Block* RecordPool::NewBlock() {
    void* memory = MapLargeBlock(kLargePageSize);
    if (!memory) throw std::bad_alloc();
    Block* block = static_cast<Block*>(memory);
    *block = Block{nullptr, nullptr, nullptr, slotsPerBlock_, 0, false};
    return block;
}

void RecordPool::Link(Block* block) {
    block->prev = nullptr;
    block->next = open_;
    if (open_) open_->prev = block;
    open_ = block;
    block->linked = true;
}

void RecordPool::Unlink(Block* block) {
    if (block->prev)
        block->prev->next = block->next;
    else
        open_ = block->next;
    if (block->next) block->next->prev = block->prev;
    block->prev = block->next = nullptr;
    block->linked = false;
}

void* RecordPool::Allocate() {
    if (slotsPerBlock_ == 0) throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(mutex_);
    if (!open_) {
        Block* block = spare_ ? spare_ : NewBlock();
        spare_ = nullptr;
        Link(block);
    }
    Block* block = open_;
    void* slot;
    if (block->freeSlots) {
        slot = block->freeSlots;
        block->freeSlots = *static_cast<void**>(slot);
    } else {
        // Slots never used are handed out in address order, so that records
        // made one after another (a file read) lie one after another.
        slot = reinterpret_cast<char*>(block) + kHeaderSize + (slotsPerBlock_ - block->unused) * recordSize_;
        --block->unused;
    }
    ++block->live;
    if (!block->freeSlots && block->unused == 0) Unlink(block);
    return slot;
}

void RecordPool::Free(void* slot) {
    if (!slot) return;
    std::lock_guard<std::mutex> lock(mutex_);
    Block* block = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(slot) & ~(uintptr_t{kLargePageSize} - 1));
    *static_cast<void**>(slot) = block->freeSlots;
    block->freeSlots = slot;
    --block->live;
    if (block->live == 0) {
        if (block->linked) Unlink(block);
        if (spare_) UnmapLargeBlock(spare_, kLargePageSize);
        // The spare starts afresh: its slots are handed out in order again.
        block->freeSlots = nullptr;
        block->unused = slotsPerBlock_;
        spare_ = block;
    } else if (!block->linked) {
        Link(block);
    }
}
