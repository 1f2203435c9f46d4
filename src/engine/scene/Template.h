#pragma once

#include "engine/scene/World.h"

#include <functional>

namespace fk {

/// A function that builds an object tree under a parent, wires its references and returns its main part: a component
/// of its top object, or that object itself.
template <class T>
using Template = std::function<T&(GameObject& parent)>;

inline GameObject& ObjectOf(GameObject& object) {
    return object;
}

inline GameObject& ObjectOf(const Component& component) {
    return component.gameObject();
}

/// Builds a copy, and wakes it once it is whole.
template <class T>
T& Instantiate(const Template<T>& build, GameObject& parent = World::Current().Root()) {
    const World::Wiring wiring;
    return build(parent);
}

/// The same, put at a position in the world before it wakes.
template <class T>
T& Instantiate(const Template<T>& build, Vec3 position, GameObject& parent = World::Current().Root()) {
    const World::Wiring wiring;
    T& copy = build(parent);
    ObjectOf(copy).transform().SetPosition(position);
    return copy;
}

} // namespace fk
