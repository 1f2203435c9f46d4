#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace fk {

/// A small uniform generator that gives the same numbers for a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// In [0, 1].
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// The upper end excluded; `min` for an empty range.
    int Range(int min, int max);
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Range(0, static_cast<int>(count))); }

    /// Throws for an empty list.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Index(std::size(list)));
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left)
            std::swap(list[left - 1], list[Index(left)]);
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The generator behind every rule of the game. The engine seeds it.
inline Random dice;
/// The generator for what only shows or sounds, so that a change of looks never changes how a seed plays.
inline Random cosmeticDice;

} // namespace fk
