#pragma once

#include "engine/platform/DateTime.h"

#include <string>

namespace fk {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// One playing of a clip. A number is never used twice.
enum class Voice { None };

/// What the game asks of the machine it runs on. The host hands the engine the real things; a test hands it recorders.
class Devices {
public:
    virtual ~Devices() = default;

    /// Those of the running engine.
    static Devices& Current() { return *current; }

    /// Plays `sounds/<clip>.wav` of the assets. With nothing to play it on, the answer is `Voice::None`.
    virtual Voice PlaySound(const std::string& clip, float volume, bool loop) = 0;
    // These take a voice that has ended as well.
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void StopSound(Voice voice) = 0;

    virtual void PlayHaptic(HapticPreset preset) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;

    virtual DateTime LocalTime() const = 0;
    virtual DateStyle LocalDateStyle() const = 0;

private:
    friend class Engine;

    static inline Devices* current = nullptr;
};

} // namespace fk
