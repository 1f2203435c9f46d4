#pragma once

#include "engine/scene/Component.h"

namespace fk {

struct ItemData;

/// A brick.
class SequencerItem : public Component {
public:
    const ItemData* Data() const { return nullptr; }
};

} // namespace fk
