#pragma once

namespace fk {

struct LevelData;

/// What one scene hands over to the next. It outlives them both.
struct ReloadSceneSettings {
    /// The level to play; null until the menu has started one.
    static inline const LevelData* currentLevelData = nullptr;
    static inline bool clickedHomeAfterPlayingLevel = false;

    /// Keeps the level.
    static void Clear() { clickedHomeAfterPlayingLevel = false; }
};

} // namespace fk
