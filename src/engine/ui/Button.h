#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace fk {

/// Turns a tap on its object, or on a raycast target below it, into a click. It makes the graphic of its own object a
/// raycast target, and has no look of its own.
class Button final : public Component, public ClickHandler {
public:
    /// Off, it still takes the tap, but does nothing.
    bool interactable = true;
    /// What the scene binds.
    Event<> onClick;
    /// What code adds, run after that. It can be cleared without losing the scene's bindings.
    Event<> listeners;

    /// Does nothing unless it is interactable, active and enabled.
    void Click();

private:
    void Awake() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace fk
