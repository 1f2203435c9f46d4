#pragma once

#include "engine/scene/Component.h"

namespace fk {

struct ItemData;
enum class UpgradeType;

/// The experience and upgrades of one run.
class ExperienceManager : public Component {
public:
    void Init() {}
    float GetBonus(UpgradeType, const ItemData* = nullptr, int = -1) const { return 0; }
};

} // namespace fk
