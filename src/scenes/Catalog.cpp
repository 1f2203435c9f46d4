#include "scenes/Catalog.h"

#include "scenes/combat/Units.h"

namespace fk {
namespace {

void AddProjectiles(TemplateCatalog& catalog) {
    for (const char* homing : {"arrow", "dark_arrow", "orb", "spark", "hex", "fireball", "dagger", "mend"})
        catalog.offensiveProjectiles[homing] = {};
    for (const char* bomb : {"flask", "bomb"})
        catalog.offensiveProjectiles[bomb] = {.onlyDoesAOEDamage = true};
    catalog.offensiveProjectiles["cannonball"] = {};
    catalog.offensiveProjectiles["boulder"] = {};

    for (const char* support : {"clone", "boost", "stim"})
        catalog.supportProjectiles[support] = {};
    catalog.shockwaves["shockwave"] = {};
}

void AddEffects(TemplateCatalog& catalog) {
    for (const char* effect : {"slash", "pound", "muzzle", "summon", "clone", "lightning", "meteor", "reap", "blast"})
        catalog.effects[effect] = {};
}

} // namespace

TemplateCatalog MakeCatalog() {
    TemplateCatalog catalog;
    AddUnits(catalog);
    AddProjectiles(catalog);
    AddEffects(catalog);
    catalog.maps["road"] = {};
    return catalog;
}

} // namespace fk
