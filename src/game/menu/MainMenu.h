#pragma once

#include "engine/scene/Component.h"

namespace fk {

class MenuTop;
class ProgressTrackMenu;

/// The root of the menu scene.
class MainMenu : public Component {
public:
    Ref<MenuTop> menuTop;
    Ref<ProgressTrackMenu> progressTrackMenu;

    void Init() {}
    void ShowInfoMessage(std::string text);
};

} // namespace fk
