#pragma once

#include "engine/Engine.h"
#include "support/RecordingDevices.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

/// Fails the test for every error that reaches the console and that the test does not claim.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// Claims the errors logged so far that contain `text`, and says how many there were.
    int Take(std::string_view text);

private:
    std::vector<std::string> errors;
};

/// A running engine with an empty world.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60;

    GameObject& Root() { return World::Current().Root(); }

    /// A new top-level object with one component.
    template <class T>
    T& Spawn(std::string name = "Object") {
        return Root().CreateChild(std::move(name)).AddComponent<T>();
    }

    /// Ends the engine and starts a new one on the same data folder.
    void Restart(std::vector<Scene> scenes = {});
    void Step(int frames = 1);
    /// Steps through that much real time.
    void RunFor(float seconds);

    ErrorWatch errors;
    TemporaryFolder dataFolder;
    RecordingDevices devices;
    std::optional<Engine> engine{Engine::Setup{devices, dataFolder.Path()}};
};

} // namespace fk
