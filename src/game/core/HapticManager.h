#pragma once

#include "engine/scene/Component.h"

namespace fk {

enum class HapticForce { Selection, Success, Warning, Failure, Light, Medium, Heavy };

/// Makes the device vibrate, if the player wants that. A request that comes too soon after the last one is dropped.
class HapticManager : public Component {
public:
    static inline Ref<HapticManager> instance;

    void Init();

    void Haptic(HapticForce force);
    bool CanVibrate() const { return vibrationTimer <= 0; }
    /// Starts the cool-down without playing anything.
    void Vibrate();

    bool HapticActived() const { return hapticActived; }
    /// Switches haptics on or off, and remembers it.
    void ChangeHaptic();

private:
    void Update() override;

    float vibrationTimer = 0;
    bool hapticActived = false;
};

} // namespace fk
