#pragma once

#include "engine/Engine.h"
#include "scenes/Game.h"
#include "support/driver/RecordingDevices.h"
#include "support/driver/Screenshot.h"
#include "support/driver/Sight.h"
#include "support/driver/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace fk {

/// Plays the real game with no window, for tests and tools. Time passes only when it is stepped, and every gesture goes
/// in through the same door as a player's. Asking for something that is not there throws.
class GameDriver {
public:
    static constexpr float frameTime = 1.0f / 60;

    struct Options {
        std::uint64_t seed = 1;
        int scene = Game::bootScene;
        /// Changes the freshly loaded data before the game sees it.
        std::function<void(GameData&)> editData;
    };

    RecordingDevices devices;

    /// Without an existing folder for the save, it uses a temporary one.
    explicit GameDriver(std::string dataFolder = {});

    const std::string& DataFolder() const { return dataFolder; }
    GameData& Data() const { return game.value().Data(); }

    /// Loads the data and the scene, ending any game that was running. No frame has passed yet.
    void Start(const Options& options);
    void Start() { Start({}); }
    /// Quits and starts again, with the same seed, game data and data folder.
    void Restart(int scene = Game::bootScene);
    void Quit() { engine.reset(); }
    std::string_view SceneName() const { return World::Current().ActiveSceneName(); }

    void Step(int frames = 1);
    /// Steps through that much real time.
    void RunFor(float seconds);
    /// False when that much real time passed and the condition never held.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    // Each gesture steps the frames that it takes.
    void Press(ScreenPoint point);
    void MoveTo(ScreenPoint point, float seconds = 0.2f);
    void Release();
    void Tap(ScreenPoint point);
    /// Taps the text that `FindTappableText` gives.
    void TapText(std::string_view text);
    /// Comes to rest before it lets go.
    void Drag(ScreenPoint from, ScreenPoint to, float seconds = 0.3f);
    /// Lets go while it is still moving.
    void Swipe(ScreenPoint from, Vec2 offset, float seconds = 0.15f);
    void TurnWheel(ScreenPoint point, float notches);
    void PressKey(char key);
    /// With '\b' for backspace and '\n' for return.
    void Type(std::string_view text);

    /// The first object of that name; with slashes, each further name is looked for below the last: "Pause/Home".
    GameObject& Find(std::string_view path, Search search = Search::ActiveOnly) const;

    template <class T>
    T& Find(Search search = Search::ActiveOnly) const {
        if (T* component = FindComponent<T>(search))
            return *component;
        throw std::runtime_error("There is no component of the type " + TypeName(typeid(T)));
    }

    /// The quads that the host would be handed now.
    const DrawList& Draw() { return engine.value().Draw(Screenshot::usualSize.y / screenSize.y); }
    Screenshot TakeScreenshot(Vec2i size = Screenshot::usualSize) { return Screenshot(engine.value(), size); }
    void SavePng(const std::string& path, Vec2i size = Screenshot::usualSize) { TakeScreenshot(size).SavePng(path); }

private:
    std::optional<TemporaryFolder> temporaryFolder;
    std::string dataFolder;
    std::uint64_t seed = 0;
    Vec2 pointer{0};
    std::optional<Game> game;
    std::optional<Engine> engine;
};

} // namespace fk
