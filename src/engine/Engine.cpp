/*
 * Sets up the state that the engine's parts share, then drives each frame in one fixed order:
 * clocks and input, due physics steps, updates, layout, preferences. The destructor takes the
 * world down before what it leans on.
 */
#include "engine/Engine.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Devices.h"
#include "engine/steering/Steering.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace fk {

Engine::Engine(Setup setup) {
    Time::state = {};
    dice = Random(setup.seed);
    // The complement differs from the seed in every bit, so the two generators never start from
    // the same state.
    cosmeticDice = Random(~setup.seed);
    console::Clear();
    input::Reset();
    ui::ResetPointer();
    Devices::current = &setup.devices;
    files::SetDataFolder(std::move(setup.dataFolder));
    preferences::Load();

    const bool hasScenes = !setup.scenes.empty();
    world.emplace(std::move(setup.scenes));
    if (hasScenes) {
        world->LoadScene(setup.firstScene);
        world->EndFrame();
        ui::UpdateLayout();
    }
}

Engine::~Engine() {
    // Goes first, while the devices are still set: a source that is disabled stops its voices
    // through them.
    world.reset();
    routines::Clear();
    tween::Clear();
    preferences::Flush();
    Devices::current = nullptr;
}

void Engine::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    input::BeginFrame();
    Guarded(ui::DispatchPointer);
    // A frame of 1/60 s is shorter than a step of 0.02 s, so some frames run no step, and a slow
    // one runs several.
    while (Time::TakeStep()) {
        world->FixedUpdate();
        routines::ResumeAfterPhysicsStep();
    }
    world->Update();
    routines::ResumeAfterUpdate();
    tween::Update();
    steering::Update();
    ParticleSystem::StepAll();
    world->LateUpdate();
    if (Time::Frame() == 1)
        analytics::FinishInitialization();
    world->EndFrame();
    ui::UpdateLayout();
    preferences::Flush();
}

} // namespace fk
