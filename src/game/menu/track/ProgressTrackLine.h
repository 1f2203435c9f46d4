#pragma once

#include "engine/draw/Visual.h"

namespace fk {

/// One row of the progress track.
class ProgressTrackLine : public Component {
public:
    Ref<Visual> rewardItemIcon;
};

} // namespace fk
