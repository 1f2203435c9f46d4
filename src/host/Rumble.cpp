/*
 * Turns a haptic preset into a strength and a length, and plays that on a device chosen once, at
 * construction.
 */
#include "host/Rumble.h"

namespace fk {
namespace {

struct Pulse {
    float strength = 0;
    std::uint32_t milliseconds = 0;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return {0.3f, 20};
    case HapticPreset::Success: return {0.6f, 120};
    case HapticPreset::Warning: return {0.75f, 180};
    case HapticPreset::Failure: return {1.0f, 300};
    case HapticPreset::LightImpact: return {0.25f, 40};
    case HapticPreset::MediumImpact: return {0.55f, 70};
    case HapticPreset::HeavyImpact: return {1.0f, 110};
    }
    return {};
}

} // namespace

Rumble::Rumble() {
    // Stops at the first device that opens and also takes rumble. One that opens but cannot rumble
    // is closed by the reset before the next is tried. If none is found, `device` stays null and
    // Play does nothing.
    for (int index = 0; haptics && !device && index < SDL_NumHaptics(); ++index) {
        device.reset(SDL_HapticOpen(index));
        if (device && SDL_HapticRumbleInit(device.get()) != 0)
            device.reset();
    }
}

void Rumble::Play(HapticPreset preset) {
    const Pulse pulse = PulseOf(preset);
    if (device)
        SDL_HapticRumblePlay(device.get(), pulse.strength, pulse.milliseconds);
}

} // namespace fk
