#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fk {

/// One entry of the game's scene list; its place in the list is its build index.
struct Scene {
    std::string name;
    /// Builds the scene's objects under the root. Nothing wakes before it returns.
    std::function<void(GameObject& root)> build;
};

/// A scene load under way.
class SceneLoad {
public:
    SceneLoad() = default;

    bool IsDone() const;
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }

private:
    friend class World;

    std::optional<int> loadsBefore;
};

/// Every object there is: those of the active scene and the survivors of earlier ones. It runs the components'
/// callbacks, and keeps destruction and scene changes for the end of the frame, when nobody is walking the tree.
class World {
public:
    explicit World(std::vector<Scene> scenes);
    ~World();

    /// The world of the running engine.
    static World& Current() { return *current; }

    GameObject& Root() { return *root; }

    // A load replaces the active scene at the end of this frame; an asynchronous one first lets one more frame be
    // drawn. A scene that is not in the list throws.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name) { LoadScene(IndexOf(name)); }
    SceneLoad LoadSceneAsync(int buildIndex);
    SceneLoad LoadSceneAsync(std::string_view name) { return LoadSceneAsync(IndexOf(name)); }
    /// -1 and no name before the first load.
    int ActiveSceneIndex() const { return activeScene; }
    std::string_view ActiveSceneName() const;

    /// While one lives, new components wait; they wake when the outermost one ends.
    class Wiring {
    public:
        Wiring();
        ~Wiring();
        Wiring(const Wiring&) = delete;
    };

    // The phases of a frame, for the engine.
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void EndFrame();

private:
    friend class Component;
    friend class GameObject;
    friend class SceneLoad;

    struct PendingLoad {
        int buildIndex = 0;
        int framesLeft = 0;
    };

    int IndexOf(std::string_view name) const;
    void Wake(Component& component);
    void Schedule(Component& component);
    void DestroyLater(GameObject& object) { doomed.emplace_back(object); }
    void StartNewcomers();
    void RunPhase(Component::UpdateKind phase, void (Component::*callback)());
    /// Takes a component that is being destroyed off the phases' lists.
    void Unlist(const Component& component);
    void DestroyDoomed();
    void DestroyAll(bool spareSurvivors);
    void SwitchTo(int buildIndex);

    static inline World* current = nullptr;

    std::vector<Scene> scenes;
    int activeScene = -1;
    int loadsDone = 0;
    std::optional<PendingLoad> pendingLoad;

    std::unique_ptr<GameObject> root;
    int wiringDepth = 0;
    std::vector<Ref<Component>> unwired;
    std::vector<Ref<Component>> newcomers;
    /// The components that a phase calls, by the phase's number. A component knows its places in them and empties
    /// them when it is destroyed, so that the phases need not ask whether each still exists.
    std::array<std::vector<Component*>, Component::phaseCount> phaseLists;
    std::vector<Ref<GameObject>> doomed;
};

inline GameObject* FindObject(std::string_view name, Search search = Search::ActiveOnly) {
    return World::Current().Root().Find(name, search);
}

template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    return World::Current().Root().GetComponentInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    return World::Current().Root().GetComponentsInChildren<T>(search);
}

} // namespace fk
