/*
 * Plays sounds on SDL_mixer's channels and names each by a voice number. Play loads the clip,
 * picks a channel and records the new voice there; later calls find the channel again through
 * ChannelOf. A voice that has ended or been replaced is not found, so calls on it do nothing.
 */
#include "host/Mixer.h"

#include "engine/core/Console.h"
#include "engine/core/Math.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr int sampleRate = 44100;
/// About 23 ms: short enough for a sound to land on its tap.
constexpr int bufferSamples = 1024;
constexpr int allChannels = -1;

} // namespace

Mixer::Mixer(std::string folder) : folder(std::move(folder)) {
    open = audio && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, /*channels=*/2, bufferSamples) == 0;
    if (open)
        Mix_AllocateChannels(channelCount);
    else
        console::Warning(fmt::format("Playing without sound ({})", SDL_GetError()));
}

Mixer::~Mixer() {
    // Chunks are freed while the mixer is still open, as SDL_mixer needs.
    clips.clear();
    if (open)
        Mix_CloseAudio();
}

Voice Mixer::Play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = open ? Load(clip) : nullptr;
    if (!chunk)
        return Voice::None;

    const int channel = ChooseChannel();
    loops[channel] = loop;
    Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Numbers rise from 1, so a smaller voice is an older sound.
    return voices[channel] = static_cast<Voice>(++voicesStarted);
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice))
        Mix_Volume(*channel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void Mixer::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

int Mixer::ChooseChannel() const {
    if (const int idle = Mix_GroupAvailable(allChannels); idle >= 0)
        return idle;
    // False sorts before true: voice 9 that does not loop gives way before voice 3 that does.
    int chosen = 0;
    for (int channel = 1; channel < channelCount; ++channel)
        if (std::pair(loops[channel], voices[channel]) < std::pair(loops[chosen], voices[chosen]))
            chosen = channel;
    return chosen;
}

Mix_Chunk* Mixer::Load(const std::string& clip) {
    const auto [entry, isNew] = clips.try_emplace(clip);
    // A failed load leaves its null entry behind, so it is reported once and not tried again.
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(fmt::format("{}/{}.wav", folder, clip).c_str()));
        if (!entry->second)
            console::Error(fmt::format("Cannot load the sound \"{}\" ({})", clip, SDL_GetError()));
    }
    return entry->second.get();
}

std::optional<int> Mixer::ChannelOf(Voice voice) const {
    const int channel = static_cast<int>(std::ranges::find(voices, voice) - voices.begin());
    // A finished sound's number stays in the array, hence the question to SDL_mixer.
    if (voice == Voice::None || channel == channelCount || !Mix_Playing(channel))
        return std::nullopt;
    return channel;
}

} // namespace fk
