#pragma once

#include "players/Trials.h"

namespace fk {

// About what the reference player has earned on reaching the middle of the campaign, and its end.
inline constexpr Progress midCampaign{.level = 9, .trackLevel = 5, .wheelSteps = 18, .progressLevel = 10};
inline constexpr Progress endOfCampaign{.level = 19, .trackLevel = 10, .wheelSteps = 38, .progressLevel = 20};

} // namespace fk
