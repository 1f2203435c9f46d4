/*
 * Moves a component between its life stages: `SetEnabled` records the switch, and `Settle`
 * compares the state now called for with `live` and runs the callback for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/core/Console.h"
#include "engine/scene/World.h"

namespace fk {

Component::~Component() {
    EndRoutines();
    if (World* world = World::current)
        world->Unlist(*this);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Settle();
}

void Component::Settle() {
    if (!wired)
        return;
    if (!awake && owner->IsActiveInHierarchy()) {
        awake = true;
        // Whatever `Awake` switches on and off, `OnEnable` waits until it has returned.
        wired = false;
        Guarded([this] { Awake(); });
        wired = true;
    }
    const bool shouldLive = awake && enabled && owner->IsActiveInHierarchy();
    if (shouldLive == live)
        return;
    // Set before the callback, so a nested `Settle` compares against the new state.
    live = shouldLive;
    if (live)
        World::Current().Schedule(*this);
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

} // namespace fk
