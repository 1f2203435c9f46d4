#pragma once

#include "engine/scene/Component.h"
#include "game/progress/CurrencyWithAmount.h"

namespace fk {

struct ItemData;
struct ProgressTrackReward;

/// The progress-track screen.
class ProgressTrackMenu : public Component {
public:
    void FlyCurrency(const ProgressTrackReward&, const Transform&) {}
    void ShowRewardPopup(const std::vector<const ItemData*>&, const std::vector<CurrencyWithAmount>&) {}
};

} // namespace fk
