#pragma once

#include "engine/scene/Component.h"

namespace fk {

/// The progress track's summary in the top bar.
class ProgressTrackCartel : public Component {
public:
    Ref<Transform> animAnchor;

    void Init() {}
};

} // namespace fk
