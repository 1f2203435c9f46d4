#include "scenes/Catalog.h"

#include "engine/draw/Sprite.h"

#include <string>

namespace fk {
namespace {

void AddUnit(TemplateCatalog& catalog, const std::string& id) {
    catalog.units[id] = {.sprite = FindSprite("units/" + id)};
}

void AddUnits(TemplateCatalog& catalog) {
    for (const std::string minion : {"knight", "archer", "mage", "guardian", "frog", "golem", "fairy", "cannon", "keg",
                                     "beekeeper", "bee", "turret", "mine"})
        AddUnit(catalog, minion);

    for (const std::string enemy : {"slime", "imp", "goblin", "brute", "bat", "firebug", "spider", "shieldbearer",
                                    "shaman", "skeleton", "catapult", "urchin", "warlock", "rocket"}) {
        for (const char* rank : {"", "_elite", "_champion"})
            AddUnit(catalog, enemy + rank);
    }

    for (const std::string boss : {"slime_king", "ogre_chief", "war_machine", "dragon"}) {
        for (const char* rank : {"", "_elite"})
            AddUnit(catalog, boss + rank);
    }
}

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
