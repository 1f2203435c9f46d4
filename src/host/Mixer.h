#pragma once

#include "engine/platform/Devices.h"
#include "host/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace fk {

/// Plays the clips of one folder, loading each when it is first wanted. With no sound device it plays nothing.
class Mixer {
public:
    explicit Mixer(std::string folder);
    ~Mixer();

    /// When every channel is busy, the oldest sound gives way, a loop last of all.
    Voice Play(const std::string& clip, float volume, bool loop);
    bool IsPlaying(Voice voice) const { return ChannelOf(voice).has_value(); }
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);

private:
    static constexpr int channelCount = 32;

    int ChooseChannel() const;
    Mix_Chunk* Load(const std::string& clip);
    std::optional<int> ChannelOf(Voice voice) const;

    std::string folder;
    SdlSubsystem audio{SDL_INIT_AUDIO};
    bool open = false;
    std::map<std::string, SdlOwned<Mix_Chunk, Mix_FreeChunk>> clips;
    /// The latest voice of each channel.
    std::array<Voice, channelCount> voices{};
    std::array<bool, channelCount> loops{};
    int voicesStarted = 0;
};

} // namespace fk
