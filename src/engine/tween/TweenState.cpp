#include "engine/tween/TweenState.h"

#include "engine/core/Console.h"

#include <algorithm>
#include <cmath>

namespace fk {

void TweenState::Seek(double time, Callbacks callbacks) {
    // A tween with a step has begun, and then its begin, further out in memory, need not be read.
    if (!step && begin)
        std::exchange(begin, nullptr)(step);

    const bool finished = time >= Length() || duration <= 0;
    const int reached = finished ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
    const auto isBackwards = [this] { return loopType == LoopType::Yoyo && loop % 2 == 1; };

    // A sequence plays each loop to its end, so that no callback on its time line is skipped.
    for (; sequence && !parts.empty() && loop < reached && !ended; ++loop) {
        Show(isBackwards() ? 0 : 1, callbacks);
        if (loopType != LoopType::Yoyo)
            RewindParts();
    }
    loop = reached;
    const float share = finished ? 1 : static_cast<float>(time / duration - loop);
    Show(isBackwards() ? 1 - share : share, callbacks);
}

void TweenState::Show(float share, Callbacks callbacks) {
    if (step)
        step({.linear = share, .ease = ease, .laps = loopType == LoopType::Incremental ? loop : 0});

    // Of two parts that write the same value, the one nearer to this moment must write last.
    const bool backwards = share < std::exchange(shownShare, share);
    if (!sequence)
        return;
    for (std::size_t i = 0; i < parts.size() && !ended; ++i)
        ShowPart(parts[backwards ? parts.size() - 1 - i : i], share * duration, callbacks);
}

void TweenState::ShowPart(Part& part, float time, Callbacks callbacks) {
    TweenState& tween = *part.tween;
    const double length = tween.Length();
    const bool over = time >= part.start + static_cast<float>(length);
    const double moment = over ? length : std::max(0.0f, time - part.start);
    if (!tween.IsAlive() || (time < part.start && !part.shown) || moment == part.shown)
        return;
    part.shown = moment;
    tween.Seek(moment, callbacks);
    if (over && callbacks == Callbacks::Run && tween.onComplete)
        Guarded(tween.onComplete);
}

void TweenState::RewindParts() {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (std::exchange(part->shown, std::nullopt) && part->tween->IsAlive())
            part->tween->Seek(0, Callbacks::Skip);
    shownShare = 0;
}

} // namespace fk
