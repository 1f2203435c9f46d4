#include "game/core/HapticManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Devices.h"
#include "engine/storage/Preferences.h"
#include "game/core/PreferenceKeys.h"

#include <optional>

namespace fk {
namespace {

/// In game time, so that it does not run out during a pause.
constexpr float coolDown = 0.1f;

std::optional<HapticPreset> PresetOf(HapticForce force) {
    switch (force) {
    case HapticForce::Selection: return HapticPreset::Selection;
    case HapticForce::Success: return HapticPreset::Success;
    case HapticForce::Warning: return HapticPreset::Warning;
    case HapticForce::Failure: return HapticPreset::Failure;
    case HapticForce::Light: return HapticPreset::LightImpact;
    case HapticForce::Medium: return HapticPreset::MediumImpact;
    case HapticForce::Heavy: return HapticPreset::HeavyImpact;
    }
    return std::nullopt;
}

} // namespace

void HapticManager::Init() {
    if (instance && instance.Get() != this) {
        gameObject().Destroy();
        return;
    }
    instance = this;
    hapticActived = preferences::GetInt(preferenceKeys::hasHaptic) != 0;
}

void HapticManager::Haptic(HapticForce force) {
    if (!hapticActived || !CanVibrate())
        return;
    if (const std::optional<HapticPreset> preset = PresetOf(force))
        Devices::Current().PlayHaptic(*preset);
    Vibrate();
}

void HapticManager::Vibrate() {
    vibrationTimer = coolDown;
}

void HapticManager::ChangeHaptic() {
    hapticActived = !hapticActived;
    preferences::SetInt(preferenceKeys::hasHaptic, instance->hapticActived ? 1 : 0);
}

void HapticManager::Update() {
    if (vibrationTimer > 0)
        vibrationTimer -= Time::Delta();
}

} // namespace fk
