/*
 * Caches the button's parts once and gives each press a haptic tick and a short punch of its
 * scale. `Disable` and `Enable` call `Init` themselves, so they also work before the object wakes.
 */
#include "game/ui/buttons/ButtonBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/R.h"

namespace fk {

void ButtonBase::Init() {
    if (isInit)
        return;
    rectTransform = RectOf(*this);
    if (!button)
        button = GetComponent<Button>();
    // Remembers what the scene hid on purpose; a second pass could mistake a temporarily hidden
    // icon for one.
    invisibleText = !text->gameObject().IsActiveSelf();
    invisibleIcon = !icon->gameObject().IsActiveSelf();
    isInit = true;
}

void ButtonBase::Disable() {
    Init();
    button->interactable = false;
}

void ButtonBase::Enable() {
    Init();
    button->interactable = true;
}

void ButtonBase::ClickFeedback() {
    // Finishes the previous punch before a new one takes the same id, so quick presses do not pile
    // up.
    ButtonBase::ClickFeedbackNoScale();
    clickPunch = tween::PunchScale(transform(), -0.1f, 0.35f, {.vibrato = 1}).Id(ClickId());
}

void ButtonBase::ClickFeedbackNoScale() {
    R::get->haptics->Haptic(hapticForce);
    tween::Complete(ClickId());
}

void ButtonBase::OnClick() {
    callback.Invoke();
}

void ButtonBase::SetText(std::string value) {
    text->text = std::move(value);
}

} // namespace fk
