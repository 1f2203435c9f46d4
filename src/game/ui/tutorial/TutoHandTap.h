#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fk {

class Image;

/// A hand that taps again and again, with a circle spreading from each press.
class TutoHandTap : public Component {
public:
    Ref<Image> circle;
    Ref<Image> hand;

    /// Lifts the hand, ready for the next press.
    void Reset();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Appear();
    void TapForever();
    Vec3 LiftedPosition() const;

    Vec3 baseHandPos{0};
    Vec3 baseHandRot{0};
    float baseHandScale = 1;
    float baseCircleScale = 1;
};

} // namespace fk
