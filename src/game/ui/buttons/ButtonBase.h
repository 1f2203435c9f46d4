#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/HapticManager.h"

#include <string>

namespace fk {

class Button;
class Image;
class Label;
class RectTransform;

/// The toolkit's button with a label, an icon and the game's click feedback. The scene binds the toolkit's click to
/// `ClickFeedback` and `OnClick`, and its own handler to `callback`.
class ButtonBase : public Component {
public:
    Event<> callback;
    Ref<Label> text;
    Ref<Image> icon;
    /// Taken from this object when not set.
    Ref<Button> button;
    HapticForce hapticForce = HapticForce::Light;
    Ref<RectTransform> rectTransform;

    /// Does its work once, however often it is called.
    virtual void Init();
    virtual void Disable();
    virtual void Enable();
    virtual void ClickFeedback();
    virtual void ClickFeedbackNoScale();
    virtual void OnClick();

    void SetText(std::string value);

protected:
    void Awake() override { Init(); }

    bool isInit = false;
    bool invisibleText = false;
    bool invisibleIcon = false;
    Tween clickPunch;

private:
    TweenId ClickId() const { return TweenId("ButttonClick", gameObject().GetInstanceID()); }
};

} // namespace fk
