#pragma once

#include "engine/platform/Devices.h"

#include <string>
#include <vector>

namespace fk {

/// Devices that only keep what they were asked, and a clock that follows the engine's real time.
class RecordingDevices final : public Devices {
public:
    /// How long every clip is taken to last, in seconds.
    static constexpr float clipLength = 1;

    struct Sound {
        std::string clip;
        float volume = 1;
        bool loop = false;
        double startedAt = 0;
        bool stopped = false;
    };

    /// Oldest first.
    std::vector<Sound> sounds;
    std::vector<HapticPreset> haptics;
    std::string clipboard;
    /// The local time at the engine's start.
    DateTime startTime = DateTime::From(2025, 3, 14, 12);
    DateStyle dateStyle;

    /// How many sounds were played whose clip's name begins so.
    int CountSounds(std::string_view prefix) const;

    Voice PlaySound(const std::string& clip, float volume, bool loop) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void StopSound(Voice voice) override;
    void PlayHaptic(HapticPreset preset) override { haptics.push_back(preset); }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    DateTime LocalTime() const override;
    DateStyle LocalDateStyle() const override { return dateStyle; }
};

} // namespace fk
