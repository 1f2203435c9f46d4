#pragma once

#include "game/ui/buttons/ButtonBase.h"

namespace fk {

class Notification;
class Shine;

enum class ButtonCoolBehavior { None, Pulse, Shine, PulseAndShine };

/// A button with an enabled and a disabled look, a padlock, and an animation that calls for a press, either always or
/// only while its badge shows.
class ButtonCool : public ButtonBase {
public:
    Ref<Image> enabledCont;
    Ref<Image> disabledCont;
    Ref<Shine> shine;
    Ref<Image> padlock;
    Ref<Notification> notif;
    ButtonCoolBehavior behavior = ButtonCoolBehavior::None;
    float callToActionRatio = 1;
    bool behaviorOnNotifOnly = false;
    bool ignoreTimeScale = false;

    void Init() override;
    void Disable() override;
    void Enable() override;
    void OnClick() override;
    /// Starts the call to action afresh.
    virtual void Refresh();

    void SetBehavior(ButtonCoolBehavior value);
    void EnablePulse();
    void EnableShine();
    void ShineOnce();
    void EnablePulseAndShine();
    void DisablePulse();
    void DisableShine();
    void DisablePulseAndShiny();

    void Lock();
    /// Locked, but in the menu a press shows the message.
    void LockWithMessage(std::string message);
    void Unlock();
    bool IsLocked() const { return locked; }

protected:
    void Awake() override;
    void OnEnable() override { Enable(); }
    void OnDisable() override { DisablePulseAndShiny(); }

private:
    TweenId PulseId() const { return TweenId("Pulse", gameObject().GetInstanceID()); }
    void ShowBackground(bool enabledLook);
    void StartBehavior();
    void StartPulse(float delay);
    void PlayShine(bool loop);
    void RestoreScale();

    bool invisibleBackground = false;
    Vec3 baseScale{0};
    bool locked = false;
};

} // namespace fk
