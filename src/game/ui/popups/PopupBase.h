#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fk {

class PopupRefHolder;
struct Gradient;

/// `Base` pops in at once; `Sliding` opens only after a long wait.
enum class PopupCloseType { Base, Sliding, NoButton };

struct PopupShowOptions {
    bool instant = false;
    bool forceInstantBackground = false;
    /// Of the content, in real time.
    float delay = 0;
    /// Of the whole popup, in game time.
    float globalDelay = 0;
};

/// How every popup comes and goes: the screen dims, the panel slides and scales in, and a close button follows. Its
/// tweens run on real time, so that it works while the game stands still.
class PopupBase : public Component {
public:
    Ref<PopupRefHolder> refHolder;
    float delayBaseButtonClose = 0.25f;
    float delaySlidingButtonClose = 4;
    float baseAlphaBackground = 0.9f;
    PopupCloseType closingType = PopupCloseType::Base;

    /// Leaves the popup hidden.
    virtual void Init();
    virtual void Show(PopupShowOptions options = {});
    /// Grows from half its size, without sliding.
    void ShowWithScale(PopupShowOptions options = {});
    void ShowBackground(bool instant);
    virtual void Hide(bool instant);
    void ResetAnimValues();

    void SetGradientUIBackgroundColor(Color color);
    void SetGradientUIBackgroundColor(const Gradient& gradient, Color color);
    void SetGradientUIBackgroundColor(const Gradient& gradient, Color topShadowColor, Color bottomShadowColor,
                                      Color outerShadowColor);

protected:
    virtual Routine AnimShow(PopupShowOptions options);
    /// Runs once the panel is in place.
    virtual Routine AnimShowContent();

    // How the next show moves: its start scale, how far it slides and how long it takes.
    float scaleMult = 1;
    float posMult = 1;
    float animTime = 0.3f;

private:
    TweenId PopupId() const { return TweenId("PopupTween", gameObject().GetInstanceID()); }
    TweenId CloseButtonId() const { return TweenId("PopupCloseButton", gameObject().GetInstanceID()); }
    Tween Marked(Tween tween) const { return tween.Unscaled().Id(PopupId()); }
    void PlaceContent();
    void AnimateContent(float delay);
    void ShowCloseButton(float delay);
    void PopInBaseButton(float delay);
    void SlideOpenButton(float delay);

    float baseBgAlpha = 0;
    float basePosY = 0;
    Vec2 baseSize{0};
    RoutineHandle showing;
};

} // namespace fk
