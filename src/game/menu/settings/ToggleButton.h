#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Image;
class RectTransform;

/// An on/off switch with a knob. It only shows a state: its owner decides what a tap does.
class ToggleButton : public Component {
public:
    /// The whole switch, punched on a change.
    Ref<RectTransform> toggle;
    Ref<Image> backgroundYes;
    Ref<Image> backgroundNo;
    /// The scene lays it at its off position.
    Ref<Image> knob;
    /// Marks the knob's on position.
    Ref<RectTransform> baseButtonPosYes;
    bool isOn = false;

    /// Leaves it off.
    void Init();
    void SetOn();
    void SetOff();
    void SetOnInstant() { SetInstant(true); }
    void SetOffInstant() { SetInstant(false); }

private:
    void SetInstant(bool on);
    void Punch();

    Vec3 buttonPosNo{0};
    Vec3 buttonPosYes{0};
    bool knowsPositions = false;
};

} // namespace fk
