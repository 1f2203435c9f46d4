/*
 * Starts voices on the current devices and remembers each one, so that one-shots can be stopped
 * and follow the volume like the main voice does. Once a frame the ended voices are dropped and
 * the rest get their loudness anew.
 */
#include "engine/audio/AudioSource.h"

namespace fk {

void AudioSource::Play() {
    Devices::Current().StopSound(mainVoice);
    mainVoice = StartVoice(loop);
}

void AudioSource::PlayOneShot() {
    StartVoice(/*looping=*/false);
}

void AudioSource::Stop() {
    for (const Voice voice : voices)
        Devices::Current().StopSound(voice);
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [](Voice voice) { return Devices::Current().IsPlaying(voice); });
}

void AudioSource::LateUpdate() {
    std::erase_if(voices, [](Voice voice) { return !Devices::Current().IsPlaying(voice); });
    for (const Voice voice : voices)
        Devices::Current().SetVolume(voice, Loudness());
}

Voice AudioSource::StartVoice(bool looping) {
    if (clip.empty() || !IsEnabled() || !gameObject().IsActiveInHierarchy())
        return Voice::None;
    return voices.emplace_back(Devices::Current().PlaySound(clip, Loudness(), looping));
}

float AudioSource::Loudness() const {
    // A volume of 0.8 in a group at 0.5 plays at 0.4; without a group the source's own volume
    // stands.
    return Clamp01(volume * (group ? group->volume : 1));
}

} // namespace fk
