#pragma once

namespace fk {

/// Asks for the memory at `address` ahead of a read that will soon follow. A frame walks thousands of objects strewn
/// over a heap far larger than the caches, and a walk that asks a few steps ahead waits for several at once instead of
/// for each in turn. It is only a hint: it reads nothing, and any address will do, even a stale one.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

} // namespace fk
