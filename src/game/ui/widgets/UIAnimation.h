#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace fk {

class RectTransform;

enum class AnimationType { Scale, Position, Fade, Rotate, PunchScale, PunchRotation, PunchPosition };

/// One step of a `UIAnimation`. Only the values of its type are read; a punch's end value is its amount.
struct AnimatedProperties {
    fk::AnimationType AnimationType = fk::AnimationType::Scale;
    Ease EaseType = Ease::OutQuad;
    /// The loops of the last entry are those of the whole animation; `Tween::forever` never ends.
    int LoopCount = 0;
    float LoopDelay = 0;
    fk::LoopType LoopType = fk::LoopType::Restart;

    Vec3 positionStart{0};
    Vec3 scaleStart{0};
    Vec3 startRotation{0};
    float fadeStart = 0;
    Vec3 punchScaleStart{0};
    Vec3 punchPositionStart{0};
    Vec3 punchRotationStart{0};

    Vec3 scaleEnd{0};
    Vec3 positionEnd{0};
    float fadeEnd = 0;
    Vec3 endRotation{0};
    Vec3 punchScaleEnd{0};
    Vec3 punchPositionEnd{0};
    Vec3 punchRotationEnd{0};

    bool useShortestRotation = false;
    float punchScaleElasticity = 1;
    int punchScaleVibration = 10;
    float punchRotationElasticity = 1;
    int punchRotationVibration = 10;
    float punchPositionElasticity = 1;
    int punchPositionVibration = 10;
};

/// Animates its element without code: each time it is enabled, it plays its entries one after the other.
class UIAnimation : public Component {
public:
    /// In real time.
    float Delay = 0;
    /// Of each entry.
    float Duration = 1;
    bool IgnoreTimeScale = false;
    std::vector<AnimatedProperties> Animations;
    /// Taken from this object when not set.
    Ref<RectTransform> rect;
    Event<> OnStart;
    /// Raised after one delay and one duration of game time, whatever the entries.
    Event<> OnComplete;

    void ForceDisable();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Complete();
    /// Puts the element at the entry's start value.
    Tween Begin(const AnimatedProperties& entry);
    Tween BeginMove(const AnimatedProperties& entry);
    Tween BeginFade(const AnimatedProperties& entry);

    Sequence sequence;
    Tween pendingPlay;
    RoutineHandle WaitAndTrigger;
};

} // namespace fk
