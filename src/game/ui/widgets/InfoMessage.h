#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace fk {

class CanvasGroup;
class Label;

/// The menu's toast: a short text that rises into place, stays for a second and fades. A new one replaces the last.
class InfoMessage : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> contentText;
    float verticalMovement = 10;

    void Init();
    void Show(std::string text);

private:
    Routine ShowSequence(std::string text);
    TweenId MessageId() const { return TweenId("InfoMessage", gameObject().GetInstanceID()); }

    Vec3 basePos{0};
    RoutineHandle showCO;
};

} // namespace fk
