/*
 * Switches a button between its enabled, disabled and locked states and runs the looping pulse and
 * shine that go with them. Enabling shows the matching background and starts the chosen behaviour;
 * disabling stops it and returns to the resting scale taken in `Init`. The looping tweens share
 * one id per object, which is how they are all stopped together. Locking builds on disabling and
 * adds a flag that holds back the callback.
 */
#include "game/ui/buttons/ButtonCool.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/ui/widgets/Notification.h"

namespace fk {
namespace {

bool IsShown(const Ref<Image>& image) {
    return image && image->gameObject().IsActiveSelf();
}

} // namespace

void ButtonCool::Awake() {
    Init();
    Enable();
}

void ButtonCool::Init() {
    // Tested before the base call, which sets `isInit` itself; testing afterwards would skip the
    // steps below.
    if (isInit)
        return;
    ButtonBase::Init();
    // Only when neither background shows at the start is the button treated as having none, and
    // `ShowBackground` then keeps both hidden.
    invisibleBackground = enabledCont && !IsShown(enabledCont) && !IsShown(disabledCont);
    // Taken here rather than on waking, since a screen may enable a button that has never been shown.
    baseScale = transform().LocalScale();
}

void ButtonCool::Enable() {
    // The base call runs `Init`, so the resting scale is known before any animation starts.
    ButtonBase::Enable();
    ShowBackground(/*enabledLook=*/true);
    StartBehavior();
}

void ButtonCool::Disable() {
    ButtonBase::Disable();
    ShowBackground(/*enabledLook=*/false);
    DisablePulseAndShiny();
}

void ButtonCool::ShowBackground(bool enabledLook) {
    if (enabledCont)
        enabledCont->SetObjectActive(enabledLook && !invisibleBackground);
    if (disabledCont)
        disabledCont->SetObjectActive(!enabledLook && !invisibleBackground);
}

void ButtonCool::OnClick() {
    // `LockWithMessage` leaves the toolkit's button pressable, so this test is what keeps a locked
    // button from invoking its callback.
    if (!locked)
        ButtonBase::OnClick();
}

void ButtonCool::Refresh() {
    DisablePulseAndShiny();
    if (IsEnabled())
        Enable();
}

void ButtonCool::SetBehavior(ButtonCoolBehavior value) {
    behavior = value;
    // A hidden or switched-off button only stores the value; `OnEnable` starts the behaviour
    // later.
    if (gameObject().IsActiveInHierarchy() && IsEnabled())
        Enable();
}

void ButtonCool::StartBehavior() {
    if (behavior == ButtonCoolBehavior::None) {
        DisablePulseAndShiny();
        return;
    }
    // With `behaviorOnNotifOnly` set, `notif` must be set too.
    if (behaviorOnNotifOnly && !(notif->gameObject().IsActiveInHierarchy() && notif->IsEnabled()))
        return;

    if (behavior == ButtonCoolBehavior::Pulse)
        EnablePulse();
    else if (behavior == ButtonCoolBehavior::Shine)
        EnableShine();
    else
        EnablePulseAndShine();
}

void ButtonCool::EnablePulse() {
    DisablePulse();
    StartPulse(0);
}

void ButtonCool::EnablePulseAndShine() {
    constexpr float pulseDelay = 1;
    constexpr float shinePeriod = 1.2f;
    DisablePulse();
    ShineOnce();
    StartPulse(pulseDelay);
    // The first shine plays at once and repeats every 1.2 seconds, while the pulse waits for 1
    // second. This sequence carries the pulse's id, so `DisablePulse` ends both.
    Sequence(*this)
        .AppendInterval(shinePeriod)
        .AppendCallback([this] { ShineOnce(); })
        .Loops(Tween::forever)
        .Unscaled(ignoreTimeScale)
        .Id(PulseId());
}

void ButtonCool::StartPulse(float delay) {
    // With a resting scale of 1 and a ratio of 1, the button swells to 1.1 in 0.6 seconds and
    // shrinks back in the same time.
    tween::Scale(transform(), baseScale * 1.1f * callToActionRatio, 0.6f)
        .Eased(Ease::InOutQuad)
        .Delay(delay)
        .Loops(Tween::forever, LoopType::Yoyo)
        .Unscaled(ignoreTimeScale)
        .Id(PulseId());
}

void ButtonCool::DisablePulse() {
    tween::CompleteSilently(PulseId());
    RestoreScale();
    // A punch that began in mid-pulse would settle on the swollen scale it started from.
    if (clickPunch.IsActive())
        clickPunch.OnComplete([this] { RestoreScale(); });
}

void ButtonCool::RestoreScale() {
    // Zero means that `Init` has not yet taken the scale; applying it would make the button
    // vanish.
    if (baseScale != Vec3(0))
        transform().SetLocalScale(baseScale);
}

void ButtonCool::EnableShine() {
    PlayShine(/*loop=*/true);
}

void ButtonCool::ShineOnce() {
    PlayShine(/*loop=*/false);
}

void ButtonCool::PlayShine(bool loop) {
    if (!shine)
        return;
    shine->SetEnabled(true);
    shine->effectFactor = 0;
    shine->loop = loop;
    shine->Play();
}

void ButtonCool::DisableShine() {
    if (!shine)
        return;
    shine->SetEnabled(false);
    shine->effectFactor = 0;
}

void ButtonCool::DisablePulseAndShiny() {
    DisablePulse();
    DisableShine();
}

void ButtonCool::Lock() {
    Disable();
    icon->SetObjectActive(false);
    padlock->SetObjectActive(true);
    text->SetEnabled(false);
    locked = true;
}

void ButtonCool::LockWithMessage(std::string message) {
    Lock();
    // Undoes part of `Lock` so that the press can reach the message.
    button->interactable = true;
    // Cleared first, so that locking again replaces the message and does not add a second one.
    button->listeners.Clear();
    if (R::get->mode == Mode::Menu)
        button->listeners.Add(*this, [message = std::move(message)] { R::get->mainMenu->ShowInfoMessage(message); });
}

void ButtonCool::Unlock() {
    Enable();
    // Brings back only what the scene showed at first; an icon or label hidden from the start
    // stays hidden.
    icon->SetObjectActive(!invisibleIcon);
    padlock->SetObjectActive(false);
    button->listeners.Clear();
    text->SetEnabled(!invisibleText);
    locked = false;
}

} // namespace fk
