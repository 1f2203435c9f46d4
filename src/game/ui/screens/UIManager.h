#pragma once

#include "engine/scene/Component.h"

namespace fk {

class MenuTop;

/// The interface of the battle scene.
class UIManager : public Component {
public:
    Ref<MenuTop> menuTop;

    void Init() {}
};

} // namespace fk
