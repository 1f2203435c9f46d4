#pragma once

#include "engine/scene/Component.h"

namespace fk {

enum class CurrencyType;

/// The currency counters.
class Bank : public Component {
public:
    void UpdateValue(CurrencyType, int, bool = false) {}
};

} // namespace fk
