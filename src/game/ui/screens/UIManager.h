#pragma once

#include "engine/scene/Component.h"

namespace fk {

class MenuIngame;
class MenuTop;

/// The interface of the battle scene.
class UIManager : public Component {
public:
    Ref<MenuTop> menuTop;
    Ref<MenuIngame> menuIngame;

    void Init() {}
};

} // namespace fk
