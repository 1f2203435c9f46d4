#pragma once

namespace fk {

enum class CurrencyType;

/// So much of one currency, as a reward shows it.
struct CurrencyWithAmount {
    CurrencyType type{};
    int amount = 0;
};

} // namespace fk
