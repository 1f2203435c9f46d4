#pragma once

#include "scenes/theme/Pieces.h"

namespace fk {

class Bank;
class GenericCurrencyCartel;

/// On a canvas of its own, at the right of the top bar. The menu's two counters share that line and take 480 of it;
/// the battle's coins take 230, and what else shows there goes below them.
Bank& BuildBank(Parent parent);
/// Best about 260 x 300.
GenericCurrencyCartel& BuildCurrencyCard(Parent parent, Place place);

} // namespace fk
