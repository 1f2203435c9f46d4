#pragma once

#include "game/data/TemplateCatalog.h"

namespace fk {

/// Every template that the data may name.
TemplateCatalog MakeCatalog();

} // namespace fk
