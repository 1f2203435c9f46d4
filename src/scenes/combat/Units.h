#pragma once

namespace fk {

struct TemplateCatalog;

/// Adds the whole cast, each figure under the name of its picture: "knight", "imp", "imp_elite".
void AddUnits(TemplateCatalog& catalog);

} // namespace fk
