#pragma once
#include <cstddef>
#include <mutex>

// Memory for the large, long-lived parts of a loaded neighborhood, asked for
// in blocks of a few megabytes on huge pages where the system has them.
//
// A first touch of a fresh 4 KB page costs about as much as parsing a few
// hundred lines of a neighborhood file, and a 100,000-Sim neighborhood spans
// tens of thousands of them; a 2 MB huge page is one such fault. Where huge
// pages are not available the blocks are plain pages and nothing else
// changes.

/// The alignment and size step of the blocks: one huge page.
inline constexpr size_t kLargePageSize = size_t{2} << 20;

/// A block of `size` bytes (a multiple of kLargePageSize), aligned to
/// kLargePageSize, zero-filled; nullptr when the system refuses.
void* MapLargeBlock(size_t size);
void UnmapLargeBlock(void* block, size_t size);

/// Whether huge-page blocks are used at all: builds that check memory
/// (address sanitizer) take everything from the ordinary heap, so that an
/// overrun or a use after free is still caught.
bool LargePagePoolsEnabled();

/// A block of at least `size` bytes for a large buffer (not zero-filled):
/// huge-page memory rounded up to whole huge pages when LargePagePoolsEnabled,
/// else the heap. Throws std::bad_alloc when no memory is left. Give it back
/// with FreeLargeBuffer and the same size.
void* AllocateLargeBuffer(size_t size);
void FreeLargeBuffer(void* buffer, size_t size);

/// While a large read runs, the ordinary heap grows in big steps advised for
/// huge pages. A read of a large file makes hundreds of thousands of small
/// allocations (names, texts, index entries) that the heap serves by moving
/// its end a little at a time, each new 4 KB page costing a fault when first
/// touched. Advise() is cheap and is called now and then during the read:
/// once the heap has grown by a megabyte since the start it asks for 64 MB
/// steps and marks the grown part MADV_HUGEPAGE. A small read never gets that
/// far and changes nothing. The step goes back to the default at the end.
class HeapOnLargePages {
public:
    HeapOnLargePages();
    ~HeapOnLargePages();
    HeapOnLargePages(const HeapOnLargePages&) = delete;
    HeapOnLargePages& operator=(const HeapOnLargePages&) = delete;

    void Advise();

private:
    char* start_ = nullptr;        // the heap's end when the read began; null when off
    char* advisedEnd_ = nullptr;   // how far the heap has been advised
    bool engaged_ = false;
};

/// Records of one size handed out from huge-page blocks, each block with its
/// own list of free slots; a block whose records are all freed goes back to
/// the system (one empty block is kept, so that creating and deleting one
/// record again and again does not map and unmap). Thread-safe.
class RecordPool {
public:
    explicit RecordPool(size_t recordSize);
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    /// A slot of the record size, aligned for any record type; throws
    /// std::bad_alloc when no memory is left.
    void* Allocate();
    /// Gives back a slot Allocate handed out.
    void Free(void* slot);

private:
    struct Block;
    Block* NewBlock();
    void Link(Block* block);
    void Unlink(Block* block);

    const size_t recordSize_;
    const size_t slotsPerBlock_;
    mutable std::mutex mutex_;
    Block* open_ = nullptr;   // blocks with a free or never used slot
    Block* spare_ = nullptr;  // one empty block kept back
};
