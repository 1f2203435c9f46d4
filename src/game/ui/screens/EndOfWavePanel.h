#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Label;

/// What a cleared wave pays. The level flow writes and animates it.
class EndOfWavePanel : public Component {
public:
    Ref<Label> energyText;
    Ref<Label> ingameText;

    void Show() { SetObjectActive(true); }

    /// Leaves it at scale 0, to grow from there.
    void Hide() {
        SetObjectActive(false);
        transform().SetLocalScale(0);
    }
};

} // namespace fk
