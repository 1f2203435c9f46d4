#pragma once

#include <array>
#include <cstddef>

namespace fk {

/// Memory for many small things, with those of one size side by side. A frame walks thousands of objects, and spends
/// much of its time waiting for them when the general heap has strewn them about. What is given back is kept for the
/// next of its size, and never returns to the system. For one thread only.
class BlockPool {
public:
    void* Take(std::size_t size);
    /// `size` is what the block was taken with.
    void GiveBack(void* block, std::size_t size);

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static constexpr std::size_t grain = alignof(std::max_align_t);
    static constexpr std::size_t largestBlock = 1024;

    static bool IsPooled(std::size_t size);
    static std::size_t GrainsIn(std::size_t size) { return (size + grain - 1) / grain; }
    static std::size_t BlockSize(std::size_t size);
    void AddSlab(std::size_t blockSize);

    /// By the number of grains in a block.
    std::array<FreeBlock*, largestBlock / grain + 1> freeLists{};
    /// Where the next slab is cut from, and how much of its region is left.
    std::byte* nextSlab = nullptr;
    std::size_t regionLeft = 0;
};

} // namespace fk
