#pragma once

namespace fk {

class GameObject;

/// Loads the save and shows the loading screen, which then opens the menu or the first battle.
void BuildBootScene(GameObject& root);

} // namespace fk
