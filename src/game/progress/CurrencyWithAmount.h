#pragma once

#include "game/data/CurrencyType.h"

namespace fk {

/// So much of one currency, as a reward shows it.
struct CurrencyWithAmount {
    CurrencyType type = CurrencyType::Soft;
    int amount = 0;
};

} // namespace fk
