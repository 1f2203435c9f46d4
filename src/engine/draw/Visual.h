#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace fk {

/// A component that is drawn in a colour: a sprite, an image or a text.
class Visual : public Component {
public:
    Color color = Color::white;
};

} // namespace fk
