#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fk {

/// A touch target that fires as soon as it is pressed, without waiting for the release.
class CallbackOnMouseDown : public Component {
public:
    Event<> callback;
};

} // namespace fk
