#include "game/menu/settings/ToggleButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <utility>

namespace fk {
namespace {

/// Shared by all the toggles, so that only one of them moves at a time.
constexpr TweenId togglePunch("TweenToggleSettings");

} // namespace

void ToggleButton::Init() {
    if (!std::exchange(knowsPositions, true)) {
        buttonPosNo = knob->transform().LocalPosition();
        buttonPosYes = baseButtonPosYes->LocalPosition();
    }
    SetOffInstant();
}

void ToggleButton::SetOn() {
    SetOnInstant();
    Punch();
}

void ToggleButton::SetOff() {
    SetOffInstant();
    Punch();
}

void ToggleButton::SetInstant(bool on) {
    isOn = on;
    tween::Complete(togglePunch);
    backgroundYes->SetEnabled(on);
    backgroundNo->SetEnabled(!on);
    knob->transform().SetLocalPosition(on ? buttonPosYes : buttonPosNo);
}

void ToggleButton::Punch() {
    tween::PunchScale(*toggle, 0.1f, 0.3f, {.vibrato = 1}).Id(togglePunch);
}

} // namespace fk
