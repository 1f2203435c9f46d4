#pragma once

#include "engine/platform/Devices.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace fk {

/// A channel of the mixer: its volume scales that of every source routed to it.
struct AudioGroup {
    std::string name;
    float volume = 1;
};

/// Plays one clip. It is silent until asked, and falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    /// The name of a file under `assets/sounds`, without its ending ("coin_1"); empty for none.
    std::string clip;
    /// From 0 to 1. What is playing follows it, so it can be tweened.
    float volume = 1;
    bool loop = false;
    const AudioGroup* group = nullptr;

    /// Starts the clip from its beginning.
    void Play();
    /// Plays the clip once, over whatever this source is playing already.
    void PlayOneShot();
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

private:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    Voice StartVoice(bool looping);
    float Loudness() const;

    Voice mainVoice = Voice::None;
    /// Those that may still sound, the main one among them.
    std::vector<Voice> voices;
};

} // namespace fk
