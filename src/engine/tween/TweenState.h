#pragma once

#include "engine/tween/Tween.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace fk {

/// What a `Tween` is a handle to: its settings, and how to show any moment of it. Private to this folder.
struct TweenState : Object {
    /// A tween on a sequence's time line.
    struct Part {
        float start = 0;
        std::unique_ptr<TweenState> tween;
        /// The moment of its own time last shown; nothing until the time line reaches it.
        std::optional<double> shown;
    };

    enum class Callbacks { Run, Skip };

    bool IsAlive() const { return !ended && target; }
    /// All the loops, without the delay. Infinite for an endless tween.
    double Length() const {
        return loops == Tween::forever ? std::numeric_limits<double>::infinity() : double{duration} * loops;
    }
    /// Shows the moment `time` seconds after the delay.
    void Seek(double time, Callbacks callbacks);

    // What the update reads of every tween, in its first 64 bytes: a crowd plays thousands at once, and a tween that
    // waits out its delay costs no more than that. The heap does not align a tween to a cache line, so these often
    // straddle two.
    Ref<const Object> target;
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    /// Where it stood in the player's list when the update last passed it.
    std::uint32_t place = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool inSequence = false;
    bool paused = false;
    bool finishing = false;
    bool ended = false;
    bool unscaled = false;
    /// Only a sequence has parts, and only its update reads them.
    bool sequence = false;

private:
    // What showing a moment reads, in the next 64.
    int loop = 0;
    float shownShare = 0;
    tween::Step step;

public:
    /// In order of their start.
    std::vector<Part> parts;
    std::function<void(tween::Step&)> begin;
    Tween::Callback onComplete;
    float lastAppendedAt = 0;

    // Its entries in the player's indices.
    std::uint64_t targetKey = 0;
    std::optional<std::uint64_t> idKey;

private:
    void Show(float share, Callbacks callbacks);
    void ShowPart(Part& part, float time, Callbacks callbacks);
    void RewindParts();
};

} // namespace fk
