#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include <array>
#include <cstdint>

namespace fk {

/// One behaviour of an object. Override the callbacks you need; the others cost nothing.
///
/// `Awake` and then `OnEnable` run once the tree that the component was built in is fully wired and active, in the
/// order the components were added. `Start` runs before its first update of any kind.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    const std::string& name() const { return owner->name; }

    /// Activates or deactivates the whole object.
    void SetObjectActive(bool active) const { owner->SetActive(active); }

    /// The component's own switch. A disabled component gets no updates and draws nothing, but its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }

    template <class T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }

    /// What a canvas makes of the component as it walks the tree below it. The kinds that it looks for say so once,
    /// when they are made, so that the walk, which is done on every frame, needs no casts.
    enum class CanvasRole : std::uint8_t { none, graphic, group, clip, canvas, effect };
    CanvasRole GetCanvasRole() const { return canvasRole; }

    /// Runs the routine up to its first wait. It ends when this object is deactivated or destroyed, and does not start
    /// on an inactive one.
    RoutineHandle StartRoutine(Routine routine);

protected:
    CanvasRole canvasRole = CanvasRole::none;

private:
    // Beside the canvas role, where they take no room of their own.
    std::uint8_t unusedPhases = 0;
    bool enabled = true;
    bool wired = false;
    bool awake = false;
    bool live = false;
    bool scheduled = false;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Whatever is destroyed along with it is still there.
    virtual void OnDestroy() {}
    /// Once after `Transform::WakeOnMove`, when the object next moves, turns or grows in the world.
    virtual void OnPlaceChanged() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend struct RunningRoutine;

    enum UpdateKind : std::uint8_t { fixedPhase = 1, updatePhase = 2, latePhase = 4 };
    static constexpr int phaseCount = 3;
    static constexpr std::uint32_t unlisted = UINT32_MAX;

    // Left as they are, these take the component off their phase's list the first time they run.
    virtual void FixedUpdate() { unusedPhases |= fixedPhase; }
    virtual void Update() { unusedPhases |= updatePhase; }
    virtual void LateUpdate() { unusedPhases |= latePhase; }

    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` the component's present state calls for.
    void Settle();
    /// Its routines end when its object goes inactive or it is destroyed.
    void EndRoutines();

    GameObject* owner = nullptr;
    /// Its living routines, newest first.
    RunningRoutine* routines = nullptr;
    /// Its places in the lists of the phases.
    std::array<std::uint32_t, phaseCount> phasePlaces{unlisted, unlisted, unlisted};
    int routineEpoch = 0;
};

} // namespace fk
