#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace fk {

class ButtonCool;
class Image;
class Label;
class Notification;
class RectTransform;

/// A button of the tab bar. That of the current page is wider and raised, and shows its name.
class MainMenuButtonTab : public Component {
public:
    /// The width of the current button, in tab widths.
    static constexpr float HighlightFactor = 1.45f;

    int ID = 0;
    /// Anchored to the bar's left edge.
    Ref<RectTransform> rectTransform;
    /// Takes in the button's icon, name, badge and padlock, so that they rise as one.
    Ref<RectTransform> iconNameCont;
    Ref<ButtonCool> buttonCool;
    Ref<Notification> notif;
    Vec2 highlightSize{0};
    Vec2 lowlightSize{0};

    void Init(float tabWidth);
    void Highlight();
    void HighlightInstant();
    void Lowlight();
    void LowlightInstant();
    void OnClick();

    void Lock();
    void LockWithMessage(std::string text);
    /// Shows the badge until the page is visited.
    void Unlock();
    bool IsLocked() const;
    void SetNotificationChild(Ref<Notification> child);

private:
    struct Pose {
        Vec2 size{0};
        float x = 0;
        float faceScale = 1;
        float faceY = 0;
    };

    Pose HighlightPose() const;
    Pose LowlightPose() const;
    void GlideTo(const Pose& pose, float faceTime);
    void JumpTo(const Pose& pose);
    void ShowAsCurrent(bool current);
    TweenId GlideId() const { return TweenId("TabGlide", GetInstanceID()); }

    Ref<Label> tabName;
    Ref<Image> icon;
    Vec2 baseIconNamePos{0};
};

} // namespace fk
