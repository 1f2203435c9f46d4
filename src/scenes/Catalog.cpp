/*
 * Gathers the templates for units, projectiles, effects and the road map into one catalog, where
 * data can find them by name.
 */
#include "scenes/Catalog.h"

#include "scenes/combat/Battlefield.h"
#include "scenes/combat/Effects.h"
#include "scenes/combat/Projectiles.h"
#include "scenes/combat/Units.h"

namespace fk {

TemplateCatalog MakeCatalog() {
    TemplateCatalog catalog;
    AddUnits(catalog);
    AddProjectiles(catalog);
    AddEffects(catalog);
    catalog.maps["road"].build = BuildRoadMap;
    return catalog;
}

} // namespace fk
