/*
 * Drives the components' callbacks through a frame and holds back deletion and scene changes until
 * `EndFrame`. A new component waits in `unwired` until the outermost `Wiring` ends; once
 * scheduled, it waits in `newcomers` until the next phase begins, when `StartNewcomers` starts it
 * and enters it in the phase lists that `RunPhase` walks. Those lists hold raw pointers, so
 * `Unlist` must blank a component's entries when it is destroyed. `EndFrame` deletes the doomed
 * first and only then switches scene.
 */
#include "engine/scene/World.h"

#include "engine/core/Console.h"
#include "engine/core/Prefetch.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace fk {

bool SceneLoad::IsDone() const {
    // Compares counts, not scenes: a load requested when `loadsDone` was 2 is done at 3, even if a
    // later request took its place. A default-constructed one is never done.
    return loadsBefore && World::Current().loadsDone > *loadsBefore;
}

World::World(std::vector<Scene> scenes)
    : scenes(std::move(scenes)), root(new GameObject("World", std::make_unique<Transform>())) {
    if (current)
        throw std::logic_error("Only one world can exist at a time");
    current = this;
}

World::~World() {
    // `current` must outlast this, since a component woken during destruction opens a `Wiring`,
    // which dereferences it.
    DestroyAll(/*spareSurvivors=*/false);
    current = nullptr;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes))
        throw std::out_of_range(fmt::format("No scene has the build index {}", buildIndex));
    // A second request before the switch overwrites the first.
    pendingLoad = {.buildIndex = buildIndex};
}

SceneLoad World::LoadSceneAsync(int buildIndex) {
    LoadScene(buildIndex);
    // `EndFrame` tests before it decrements: its first call finds 1 and leaves 0, its second finds
    // 0 and switches.
    pendingLoad->framesLeft = 1;
    SceneLoad load;
    load.loadsBefore = loadsDone;
    return load;
}

std::string_view World::ActiveSceneName() const {
    return activeScene < 0 ? std::string_view() : scenes[activeScene].name;
}

int World::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    if (found == scenes.end())
        throw std::out_of_range(fmt::format("No scene is named \"{}\"", name));
    return static_cast<int>(found - scenes.begin());
}

World::Wiring::Wiring() {
    ++current->wiringDepth;
}

World::Wiring::~Wiring() {
    if (--current->wiringDepth > 0)
        return;
    // All are marked first, so that one whose object an earlier `Awake` activates wakes there and then.
    const std::vector<Ref<Component>> built = std::exchange(current->unwired, {});
    for (const Ref<Component>& component : built)
        component->wired = true;
    for (const Ref<Component>& component : built)
        component->Settle();
}

void World::Wake(Component& component) {
    // Ends after the component is queued, so with no other `Wiring` open the component settles
    // before `Wake` returns.
    const Wiring wiring;
    unwired.emplace_back(component);
}

void World::Schedule(Component& component) {
    if (!std::exchange(component.scheduled, true))
        newcomers.emplace_back(component);
}

void World::StartNewcomers() {
    std::size_t kept = 0;
    // By index: a `Start` may add newcomers.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        if (!component)
            continue;
        if (!component->live) {
            // Lets `Schedule` queue it again later.
            component->scheduled = false;
            continue;
        }
        // It may yet be moved out from under the object that is being destroyed.
        if (component->owner->IsDoomed()) {
            // `kept` never passes `i`, so no unread entry is overwritten.
            newcomers[kept++] = component;
            continue;
        }
        Guarded([&] { component->Start(); });
        for (int phase = 0; phase < Component::phaseCount; ++phase) {
            // Entered for every phase at first; `RunPhase` drops it from those it does not use.
            component->phasePlaces[phase] = static_cast<std::uint32_t>(phaseLists[phase].size());
            phaseLists[phase].push_back(component);
        }
    }
    newcomers.resize(kept);
}

void World::RunPhase(Component::UpdateKind phase, void (Component::*callback)()) {
    StartNewcomers();
    // The position of the flag's single bit is the list's index: a flag of 4 gives 2.
    const int number = std::countr_zero(static_cast<unsigned>(phase));
    std::vector<Component*>& list = phaseLists[number];
    std::size_t kept = 0;
    constexpr std::size_t ahead = 4;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The components lie all over the heap: each is asked for a few places ahead, and its object after it.
        if (i + 2 * ahead < list.size())
            Prefetch(list[i + 2 * ahead]);
        if (i + ahead < list.size() && list[i + ahead])
            Prefetch(list[i + ahead]->owner);
        Component* component = list[i];
        if (!component)
            continue;
        if (component->live && !component->owner->IsDoomed())
            Guarded([&] { (component->*callback)(); });
        // Tested after the call, so a bit set during the callback counts at once.
        if (component->unusedPhases & phase) {
            component->phasePlaces[number] = Component::unlisted;
        } else {
            // Closing gaps moves entries, and `Unlist` relies on the recorded place: in {A, null,
            // B}, B goes from 2 to 1.
            component->phasePlaces[number] = static_cast<std::uint32_t>(kept);
            list[kept++] = component;
        }
    }
    list.resize(kept);
}

// Blanks entries instead of erasing them, which would shift the places other components have
// recorded.
void World::Unlist(const Component& component) {
    for (int phase = 0; phase < Component::phaseCount; ++phase)
        if (component.phasePlaces[phase] != Component::unlisted)
            phaseLists[phase][component.phasePlaces[phase]] = nullptr;
}

void World::FixedUpdate() {
    RunPhase(Component::fixedPhase, &Component::FixedUpdate);
}

void World::Update() {
    RunPhase(Component::updatePhase, &Component::Update);
}

void World::LateUpdate() {
    RunPhase(Component::latePhase, &Component::LateUpdate);
}

void World::EndFrame() {
    DestroyDoomed();
    // The request is cleared before the switch, so a load requested while the scene builds stays
    // pending for a later frame.
    if (pendingLoad && pendingLoad->framesLeft-- == 0)
        SwitchTo(std::exchange(pendingLoad, std::nullopt)->buildIndex);
}

// Everything doomed together hears of it before any of it is deleted.
void World::DestroyDoomed() {
    // By index: a callback may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (GameObject* object = doomed[i].Get())
            object->NotifyDestroyed();
    GameObject::DeleteInOrder(doomed);
    doomed.clear();
}

// In rounds, because what is destroyed may leave new objects behind.
void World::DestroyAll(bool spareSurvivors) {
    // Each round deletes what the last one doomed, until a round dooms nothing.
    do {
        DestroyDoomed();
        for (const auto& object : root->Children())
            if (!spareSurvivors || !object->survivesScenes)
                object->Destroy();
    } while (!doomed.empty());
}

void World::SwitchTo(int buildIndex) {
    DestroyAll(/*spareSurvivors=*/true);

    // Set before the build, so that code run by it already sees the new scene as active.
    activeScene = buildIndex;
    ++loadsDone;
    Guarded([&] {
        // Ends after `build` returns but still inside `Guarded`, so the waking is covered too.
        const Wiring wiring;
        scenes[buildIndex].build(*root);
    });
    // Removes what was doomed during building and waking before the next frame begins.
    DestroyDoomed();
}

} // namespace fk
