#pragma once

#include "engine/draw/ScenePainter.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fk {

class Devices;

/// Runs the game one frame at a time. Everything that varies from run to run comes in from outside, so a test can seed
/// and step the real game with no window. One engine exists at a time, and the next one starts afresh.
class Engine {
public:
    struct Setup {
        /// They outlive the engine.
        Devices& devices;
        /// An existing folder for the save and the preferences.
        std::string dataFolder;
        std::vector<Scene> scenes;
        /// Loaded at once, unless the list is empty.
        int firstScene = 0;
        std::uint64_t seed = 0;
    };

    explicit Engine(Setup setup);
    ~Engine();

    /// One frame, `realSeconds` after the last.
    void Step(float realSeconds);
    /// What the game looks like now, for a window with `windowScale` real pixels to a logical one. The list holds until
    /// the next call. A run that shows nothing need never ask.
    const DrawList& Draw(float windowScale) { return painter.Paint(windowScale); }

private:
    std::optional<World> world;
    ScenePainter painter;
};

} // namespace fk
