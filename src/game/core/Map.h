#pragma once

#include "engine/scene/Component.h"

namespace fk {

/// Marks the top object of a level's map.
class Map : public Component {
public:
    void Init() {}
    void OnStart() {}
};

} // namespace fk
