#pragma once

namespace fk {

struct TemplateCatalog;

/// Adds everything that flies, each under the name of its picture: "arrow", "bomb", "shockwave".
void AddProjectiles(TemplateCatalog& catalog);

} // namespace fk
