#pragma once

#include "engine/core/Color.h"

namespace fk {

/// The colours that the board and the interface share.
struct ColorScheme {
    Color priceTooExpensiveColor = Color::clear;
    Color slotOnPlayHeadPass = Color::clear;
};

} // namespace fk
