#pragma once

#include "engine/platform/Devices.h"
#include "host/Mixer.h"
#include "host/Rumble.h"

#include <ctime>

namespace fk {

/// The machine's own speakers, vibrator, clipboard and clock.
class HostDevices final : public Devices {
public:
    explicit HostDevices(const std::string& assetsFolder);

    Voice PlaySound(const std::string& clip, float volume, bool loop) override;
    bool IsPlaying(Voice voice) const override { return mixer.IsPlaying(voice); }
    void SetVolume(Voice voice, float volume) override { mixer.SetVolume(voice, volume); }
    void StopSound(Voice voice) override { mixer.Stop(voice); }
    void PlayHaptic(HapticPreset preset) override { rumble.Play(preset); }
    void CopyToClipboard(const std::string& text) override;
    DateTime LocalTime() const override;
    DateStyle LocalDateStyle() const override { return dateStyle; }

private:
    Mixer mixer;
    Rumble rumble;
    DateStyle dateStyle;

    // The time zone is looked up once a second, not for every log line.
    mutable std::time_t lastSecond = 0;
    mutable DateTime lastSecondLocal;
};

} // namespace fk
