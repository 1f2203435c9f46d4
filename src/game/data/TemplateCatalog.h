#pragma once

#include "engine/scene/Template.h"

#include <map>
#include <string>

namespace fk {

class BattleActor;
class BattleProjectileOffensive;
class BattleProjectileSupport;
class Map;
class Shockwave;
struct Sprite;

struct UnitTemplate {
    Template<BattleActor> build;
    /// What the unit looks like, for the menus that show it without building it.
    const Sprite* sprite = nullptr;
};

struct OffensiveProjectileTemplate {
    Template<BattleProjectileOffensive> build;
    /// What a copy would answer; a volley picks its target before it builds one.
    bool onlyDoesAOEDamage = false;
};

struct MapTemplate {
    Template<Map> build;
    /// Its key in the catalog, under which the level generator stores it. The loader fills it in.
    std::string id;
};

/// The templates that the data may name, by id. The scenes fill it, and the loader copies from it.
struct TemplateCatalog {
    template <class T>
    using Shelf = std::map<std::string, T>;

    Shelf<UnitTemplate> units;
    Shelf<OffensiveProjectileTemplate> offensiveProjectiles;
    Shelf<Template<BattleProjectileSupport>> supportProjectiles;
    Shelf<Template<Shockwave>> shockwaves;
    Shelf<Template<GameObject>> effects;
    Shelf<MapTemplate> maps;
};

} // namespace fk
