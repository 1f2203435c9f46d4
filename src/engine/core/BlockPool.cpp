#include "engine/core/BlockPool.h"

#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace fk {
namespace {

constexpr std::size_t slabSize = 16 * 1024;
constexpr std::align_val_t cacheLine{64};
/// Slabs are cut from regions of this size and alignment, which the system is asked to back with large pages. A crowded
/// battle reads tens of thousands of objects a frame, spread over far more small pages than the processor keeps the
/// whereabouts of, and each read then also waits on finding its page.
constexpr std::size_t regionSize = 2 * 1024 * 1024;
constexpr std::align_val_t regionAlignment{regionSize};

// The address sanitizer can only watch what comes from the heap piece by piece.
#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

} // namespace

void* BlockPool::Take(std::size_t size) {
    if (!IsPooled(size))
        return ::operator new(size);
    FreeBlock*& first = freeLists[GrainsIn(BlockSize(size))];
    if (!first)
        AddSlab(BlockSize(size));
    return std::exchange(first, first->next);
}

void BlockPool::GiveBack(void* block, std::size_t size) {
    if (!IsPooled(size)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& first = freeLists[GrainsIn(BlockSize(size))];
    first = new (block) FreeBlock{first};
}

// A block larger than a cache line starts on one, so that what an object keeps at its head for a walk costs one line.
std::size_t BlockPool::BlockSize(std::size_t size) {
    const std::size_t line = static_cast<std::size_t>(cacheLine);
    return size > line ? (size + line - 1) / line * line : GrainsIn(size) * grain;
}

bool BlockPool::IsPooled(std::size_t size) {
    return !sanitized && size > 0 && size <= largestBlock;
}

// Last block first, so that they are taken in the order in which they lie.
void BlockPool::AddSlab(std::size_t blockSize) {
    if (regionLeft < slabSize) {
        nextSlab = static_cast<std::byte*>(::operator new(regionSize, regionAlignment));
        regionLeft = regionSize;
#ifdef MADV_HUGEPAGE
        // Only a hint: where the system has no large page to give, the region is served in small ones.
        madvise(nextSlab, regionSize, MADV_HUGEPAGE);
#endif
    }
    std::byte* slab = std::exchange(nextSlab, nextSlab + slabSize);
    regionLeft -= slabSize;
    FreeBlock*& first = freeLists[GrainsIn(blockSize)];
    for (std::size_t left = slabSize / blockSize; left > 0; --left)
        first = new (slab + (left - 1) * blockSize) FreeBlock{first};
}

} // namespace fk
