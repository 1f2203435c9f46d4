#pragma once

#include "engine/audio/AudioSource.h"
#include "game/data/SoundData.h"

#include <map>
#include <string>
#include <vector>

namespace fk {

/// Sound names are plain strings of the data, so there are no constants to keep here.
struct SoundKeywords {};

/// Plays the game's sounds by name, each time picking one of the sound's variants. The first one to be initialised
/// survives scene changes, and later ones destroy themselves. The game has no music.
class SoundManager : public Component {
public:
    using SoundList = std::map<std::string, SoundData>;

    static inline Ref<SoundManager> get;

    SoundList dicoSFX;
    SoundList dicoLoops;
    /// The output group of sounds that name none.
    std::string DefaultSFXMixer = "SFX";
    std::string currentMusic;
    bool ignoreSoundDebugLogs = false;

    void Init();
    /// Makes one source for each clip, in place of any that the sound had.
    void InitDico(const SoundList& list, bool loop = false);

    /// Dropped when the same sound played at most `delay` seconds of game time ago.
    void Play(const std::string& soundName, float delay = 0);
    bool PlayLoop(const std::string& /*soundName*/, float /*fadeDuration*/ = 0) { return false; }
    void Stop(const std::string& soundName);

    // Fades run on real time.
    void FadeIn(const std::string& soundName, float duration);
    void FadeInSFX(const std::string& soundName, float duration);
    void FadeOutAndStop(const std::string& soundName, float duration = 0.75f);
    void StopFromFade(const std::string& soundName, float originalVolume);

    // For this scene only; the caller stores the preference.
    void TurnOnSFX();
    void TurnOffSFX();
    void TurnOnMusic() {}
    void TurnOffMusic() {}

private:
    /// Null for a sound without any.
    Ref<AudioSource> PickSource(const std::string& soundName) const;
    std::vector<Ref<AudioSource>> PlayingSources(const std::string& soundName) const;
    void FadeInFrom(const SoundList& list, const std::string& soundName, float duration);
    void Report(const std::string& message) const;

    std::map<std::string, AudioGroup> mixers;
    std::map<std::string, std::vector<Ref<AudioSource>>> sounds;
    std::map<std::string, double> lastPlayedDic;
};

} // namespace fk
