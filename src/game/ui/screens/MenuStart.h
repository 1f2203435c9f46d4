#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Label;

/// The screen that stands until the level starts.
class MenuStart : public Component {
public:
    Ref<Label> levelText;

    void Init() {}
    void Show();
    void Hide() { SetObjectActive(false); }
    void ClickButtonStart();
};

} // namespace fk
