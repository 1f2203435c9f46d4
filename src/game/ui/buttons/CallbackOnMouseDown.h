#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace fk {

/// A touch target that fires as soon as it is pressed, without waiting for the release.
class CallbackOnMouseDown : public Component, public PointerDownHandler {
public:
    Event<> callback;

private:
    void OnPointerDown(const PointerEvent&) override { callback.Invoke(); }
};

} // namespace fk
