#include "engine/tween/Tween.h"

#include "engine/core/Console.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace fk {
namespace {

using Callbacks = TweenState::Callbacks;

/// Finds tweens by a key without a walk over all of them: a crowd of units kills tweens all the time. The entries lie
/// in one open table, so that adding, finding and removing one reads a line or two rather than a chain of nodes.
class Index {
public:
    void Add(std::uint64_t key, TweenState& tween) {
        if ((taken + 1) * 2 > entries.size())
            Rebuild();
        std::size_t at = Home(key);
        while (entries[at].tween && entries[at].tween != gone)
            at = Next(at);
        taken += entries[at].tween ? 0 : 1;
        entries[at] = {key, &tween};
    }

    void Remove(std::uint64_t key, const TweenState& tween) {
        std::size_t at = Home(key);
        while (entries[at].tween != &tween)
            at = Next(at);
        entries[at].tween = gone;
    }

    /// Oldest first.
    std::vector<TweenState*> Find(std::uint64_t key) const {
        std::vector<TweenState*> found;
        if (entries.empty())
            return found;
        for (std::size_t at = Home(key); entries[at].tween; at = Next(at))
            if (entries[at].key == key && entries[at].tween != gone)
                found.push_back(entries[at].tween);
        std::ranges::sort(found, {}, &TweenState::GetInstanceID);
        return found;
    }

    void Clear() {
        entries.clear();
        taken = 0;
    }

private:
    struct Entry {
        std::uint64_t key = 0;
        /// Null ends a run of probes; `gone` marks a removed entry, which the probes step over.
        TweenState* tween = nullptr;
    };

    static inline TweenState* const gone = reinterpret_cast<TweenState*>(alignof(TweenState));

    std::size_t Home(std::uint64_t key) const {
        // Instance ids come in a row; the multiplication spreads them over the table.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15) >> 32) & (entries.size() - 1);
    }

    /// The table's size is a power of two, and a run of probes goes on from its end at its start.
    std::size_t Next(std::size_t at) const { return (at + 1) & (entries.size() - 1); }

    /// Drops the removed entries, and doubles the table when what is left would fill more than a quarter of it.
    void Rebuild() {
        std::vector<Entry> kept;
        for (const Entry& entry : entries)
            if (entry.tween && entry.tween != gone)
                kept.push_back(entry);
        std::size_t size = std::max<std::size_t>(entries.size(), 64);
        while ((kept.size() + 1) * 4 > size)
            size *= 2;
        entries.assign(size, {});
        taken = 0;
        for (const Entry& entry : kept)
            Add(entry.key, *entry.tween);
    }

    std::vector<Entry> entries;
    /// The entries that end no run, the removed ones included.
    std::size_t taken = 0;
};

// An ended tween is only deleted after the update's walk, so a callback may kill any tween, its own included. One that
// moved into a sequence leaves a null behind.
std::vector<std::unique_ptr<TweenState>> playing;
Index byTarget;
Index byId;
/// The places of the tweens that have ended during the update's walk, or that it found ended, for the sweep after it.
std::vector<std::size_t> foundEnded;
bool walking = false;

void End(TweenState& tween) {
    // The walk notes those that it finds ended as it passes them; this notes those that end after it has.
    if (!std::exchange(tween.ended, true) && walking && tween.place < playing.size() &&
        playing[tween.place].get() == &tween)
        foundEnded.push_back(tween.place);
}

std::uint64_t KeyOf(const Object& target) {
    return static_cast<std::uint64_t>(target.GetInstanceID());
}

TweenState& Start(const Object& target) {
    TweenState& tween = *playing.emplace_back(std::make_unique<TweenState>());
    tween.place = static_cast<std::uint32_t>(playing.size() - 1);
    tween.target = target;
    tween.targetKey = KeyOf(target);
    byTarget.Add(tween.targetKey, tween);
    return tween;
}

void Unlist(const TweenState& tween) {
    byTarget.Remove(tween.targetKey, tween);
    if (tween.idKey)
        byId.Remove(*tween.idKey, tween);
}

void Finish(TweenState& tween, Callbacks callbacks) {
    if (!tween.IsAlive() || std::exchange(tween.finishing, true))
        return;
    const bool endless = tween.loops == Tween::forever;
    Guarded([&] { tween.Seek(endless ? 0 : tween.Length(), endless ? Callbacks::Skip : callbacks); });
    const bool wasEnded = tween.ended;
    End(tween);
    if (!wasEnded && !endless && callbacks == Callbacks::Run && tween.onComplete)
        Guarded(tween.onComplete);
}

void Advance(TweenState& tween) {
    const float delta = tween.unscaled ? Time::RealDelta() : Time::Delta();
    if (tween.paused || delta == 0)
        return;
    tween.elapsed += delta;
    const double time = tween.elapsed - tween.delay;
    if (time >= tween.Length())
        Finish(tween, Callbacks::Run);
    else if (time >= 0)
        Guarded([&] { tween.Seek(time, Callbacks::Run); });
}

void KillAll(const std::vector<TweenState*>& tweens) {
    for (TweenState* tween : tweens)
        End(*tween);
}

void FinishAll(const std::vector<TweenState*>& tweens, Callbacks callbacks) {
    for (TweenState* tween : tweens)
        Finish(*tween, callbacks);
}

} // namespace

Tween::Tween(TweenState& state) : state(state) {}

Tween Tween::Eased(Ease ease) const {
    if (state)
        state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state)
        state->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (state) {
        state->loops = count < 0 ? forever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (state)
        state->unscaled = unscaled;
    return *this;
}

Tween Tween::Id(TweenId id) const {
    if (!state || state->inSequence)
        return *this;
    if (state->idKey)
        byId.Remove(*state->idKey, *state);
    state->idKey = id.hash;
    byId.Add(id.hash, *state);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (state)
        state->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (state)
        state->paused = true;
}

void Tween::Play() const {
    if (state)
        state->paused = false;
}

bool Tween::IsActive() const {
    return state && state->IsAlive();
}

void Tween::Kill() const {
    if (state)
        End(*state);
}

void Tween::Complete() const {
    if (state)
        Finish(*state, Callbacks::Run);
}

Wait Tween::operator co_await() const {
    return While([tween = *this] { return tween.IsActive(); });
}

Sequence::Sequence(const Object& owner) : Tween(Start(owner)) {
    state->sequence = true;
}

Sequence Sequence::Append(Tween tween) const {
    state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return Insert(state->lastAppendedAt, tween);
}

Sequence Sequence::Insert(float at, Tween tween) const {
    TweenState& part = *tween.state;
    Unlist(part);
    part.inSequence = true;
    if (part.loops == forever)
        part.loops = 1;
    const float start = at + part.delay;
    state->duration = std::max(state->duration, start + static_cast<float>(part.Length()));

    auto& owner = *std::find_if(playing.rbegin(), playing.rend(), [&](const auto& own) { return own.get() == &part; });
    const auto place = std::ranges::upper_bound(state->parts, start, {}, &TweenState::Part::start);
    state->parts.insert(place, {.start = start, .tween = std::move(owner)});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    state->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return InsertCallback(state->duration, std::move(callback));
}

Sequence Sequence::InsertCallback(float at, Callback callback) const {
    return Insert(at, tween::DelayedCall(*state->target, 0, std::move(callback)));
}

Tween tween::Create(const Object& target, float duration, std::function<void(Step&)> begin) {
    TweenState& tween = Start(target);
    tween.duration = std::max(0.0f, duration);
    tween.begin = std::move(begin);
    return Tween(tween);
}

Tween tween::DelayedCall(const Object& owner, float delay, Tween::Callback callback) {
    return Tween(Start(owner)).Delay(delay).OnComplete(std::move(callback));
}

void tween::Kill(const Object& target) {
    KillAll(byTarget.Find(KeyOf(target)));
}

void tween::Kill(TweenId id) {
    KillAll(byId.Find(id.hash));
}

void tween::Complete(const Object& target) {
    FinishAll(byTarget.Find(KeyOf(target)), Callbacks::Run);
}

void tween::Complete(TweenId id) {
    FinishAll(byId.Find(id.hash), Callbacks::Run);
}

void tween::CompleteSilently(const Object& target) {
    FinishAll(byTarget.Find(KeyOf(target)), Callbacks::Skip);
}

void tween::CompleteSilently(TweenId id) {
    FinishAll(byId.Find(id.hash), Callbacks::Skip);
}

void tween::Update() {
    // Tweens made by a callback start with the next frame.
    const std::size_t count = playing.size();
    const std::uint64_t destroyedBefore = Object::DestroyedCount();
    foundEnded.clear();
    walking = true;
    for (std::size_t i = 0; i < count; ++i) {
        // The tweens lie all over the heap: each is asked for a few places ahead.
        constexpr std::size_t ahead = 8;
        if (i + ahead < count)
            Prefetch(playing[i + ahead].get());
        TweenState* tween = playing[i].get();
        if (!tween)
            continue;
        tween->place = static_cast<std::uint32_t>(i);
        if (tween->IsAlive())
            Advance(*tween);
        if (!tween->IsAlive())
            foundEnded.push_back(i);
    }
    walking = false;

    const auto sweep = [](std::unique_ptr<TweenState>& tween) {
        if (tween && !tween->IsAlive()) {
            Unlist(*tween);
            tween.reset();
        }
    };
    // Only a target that has gone since the walk passed its tween would be missed, and then all are looked at again.
    if (Object::DestroyedCount() != destroyedBefore) {
        for (auto& tween : playing)
            sweep(tween);
    } else {
        for (std::size_t i = count; i < playing.size(); ++i)
            foundEnded.push_back(i);
        std::ranges::sort(foundEnded);
        for (std::size_t i = 0; i < foundEnded.size(); ++i)
            if (i == 0 || foundEnded[i] != foundEnded[i - 1])
                sweep(playing[foundEnded[i]]);
    }
    std::erase(playing, nullptr);
}

void tween::Clear() {
    playing.clear();
    byTarget.Clear();
    byId.Clear();
}

} // namespace fk
