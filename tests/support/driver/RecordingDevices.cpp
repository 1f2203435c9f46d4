/*
 * Keeps each sound in a list instead of playing it, and works out from the engine's real time
 * whether it would still be heard. A voice is a sound's position in that list, so sounds are
 * marked as stopped rather than taken out, which would shift the later voices.
 */
#include "support/driver/RecordingDevices.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace fk {
namespace {

// Voices count from 1; `Voice::None` wraps round to an index past any list.
std::size_t IndexOf(Voice voice) {
    return static_cast<std::size_t>(voice) - 1;
}

} // namespace

int RecordingDevices::CountSounds(std::string_view prefix) const {
    const auto matches = [&](const Sound& sound) { return sound.clip.starts_with(prefix); };
    return static_cast<int>(std::ranges::count_if(sounds, matches));
}

Voice RecordingDevices::PlaySound(const std::string& clip, float volume, bool loop) {
    sounds.push_back({.clip = clip, .volume = volume, .loop = loop, .startedAt = Time::RealNow()});
    // The size after adding is the new voice: the first sound gets 1, which IndexOf turns back
    // into 0.
    return static_cast<Voice>(sounds.size());
}

bool RecordingDevices::IsPlaying(Voice voice) const {
    if (IndexOf(voice) >= sounds.size())
        return false;
    const Sound& sound = sounds[IndexOf(voice)];
    // A loop lasts until it is stopped. Another clip started at 2.0 plays at 2.9 and has ended at
    // 3.0.
    return !sound.stopped && (sound.loop || Time::RealNow() < sound.startedAt + clipLength);
}

void RecordingDevices::SetVolume(Voice voice, float volume) {
    // A sound that has ended keeps the volume it last had.
    if (IsPlaying(voice))
        sounds[IndexOf(voice)].volume = volume;
}

void RecordingDevices::StopSound(Voice voice) {
    if (IsPlaying(voice))
        sounds[IndexOf(voice)].stopped = true;
}

DateTime RecordingDevices::LocalTime() const {
    return startTime + TimeSpan{static_cast<std::int64_t>(Time::RealNow() * TimeSpan::ticksPerSecond)};
}

} // namespace fk
