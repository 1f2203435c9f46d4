/*
 * Turns calls into engine frames: a gesture feeds its input first and then steps, so the game sees
 * it in the next frame and nothing moves between calls. Start loads the atlas and data, then hands
 * over to Restart, which builds a new engine from the kept game, seed and folder. The gestures
 * share one pointer position, which Press and MoveTo set and Release and Swipe read, so a move
 * begins where the last one ended.
 */
#include "support/driver/GameDriver.h"

#include "engine/draw/Atlas.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

namespace fk {
namespace {

// Rounds to whole frames: 0.25 seconds are 15 frames, and less than half a frame is none.
int FramesIn(float seconds) {
    return RoundToInt(seconds / GameDriver::frameTime);
}

} // namespace

// The temporary folder is declared before the path and the engine, so it exists when the path is
// set and is removed only after the engine has gone.
GameDriver::GameDriver(std::string dataFolder)
    : dataFolder(dataFolder.empty() ? temporaryFolder.emplace().Path() : std::move(dataFolder)) {}

void GameDriver::Start(const Options& options) {
    // The old engine must end before the atlas and the game are replaced under it.
    Quit();
    atlas::Load(FRETKEEP_ASSETS);
    game.emplace(FRETKEEP_ASSETS);
    // Restart does not load the data again, so these edits outlast it.
    if (options.editData)
        options.editData(Data());
    seed = options.seed;
    Restart(options.scene);
}

void GameDriver::Restart(int scene) {
    Quit();
    // The voices of the old engine are indices into this list, so it is emptied only once that
    // engine has gone.
    devices.sounds.clear();
    devices.haptics.clear();
    engine.emplace(Engine::Setup{
        .devices = devices,
        .dataFolder = dataFolder,
        .scenes = game.value().FreshScenes(),
        .firstScene = scene,
        .seed = seed,
    });
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine.value().Step(frameTime);
}

void GameDriver::RunFor(float seconds) {
    Step(FramesIn(seconds));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each step and once more after the last, so a limit of 0 tests
    // it once and steps nothing.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

void GameDriver::Press(ScreenPoint point) {
    pointer = point;
    input::feed::Press(pointer);
    Step();
}

void GameDriver::MoveTo(ScreenPoint point, float seconds) {
    const Vec2 from = pointer;
    // Even a move of 0 seconds takes one frame, or its position would not reach the game.
    // TurnWheel relies on this.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        pointer = Lerp<Vec2>(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        input::feed::MovePointer(pointer);
        Step();
    }
}

void GameDriver::Release() {
    input::feed::Release(pointer);
    Step();
}

void GameDriver::Tap(ScreenPoint point) {
    Press(point);
    Release();
}

void GameDriver::TapText(std::string_view text) {
    const GameObject* object = FindTappableText(text);
    if (!object)
        throw std::runtime_error(
            fmt::format("No text \"{}\" can be tapped. Shown: {}", text, fmt::join(ShownTexts(), " | ")));
    Tap(*object);
}

void GameDriver::Drag(ScreenPoint from, ScreenPoint to, float seconds) {
    constexpr float restTime = 0.2f;
    Press(from);
    MoveTo(to, seconds);
    RunFor(restTime);
    Release();
}

void GameDriver::Swipe(ScreenPoint from, Vec2 offset, float seconds) {
    Press(from);
    MoveTo(pointer + offset, seconds);
    Release();
}

void GameDriver::TurnWheel(ScreenPoint point, float notches) {
    // Not stepped here: the single frame of the move carries both the turn and the position.
    input::feed::TurnWheel(notches);
    MoveTo(point, /*seconds=*/0);
}

void GameDriver::PressKey(char key) {
    input::feed::PressKey(key);
    Step();
}

void GameDriver::Type(std::string_view text) {
    input::feed::Type(text);
    Step();
}

GameObject& GameDriver::Find(std::string_view path, Search search) const {
    const std::size_t slash = path.rfind('/');
    // "Pause/Home" becomes Find("Pause"), then "Home" below it. A missing parent throws in the
    // inner call, with the shorter path in its message.
    GameObject* object = slash == path.npos ? FindObject(path, search)
                                            : Find(path.substr(0, slash), search).Find(path.substr(slash + 1), search);
    if (!object)
        throw std::runtime_error(fmt::format("There is no object \"{}\"", path));
    return *object;
}

} // namespace fk
