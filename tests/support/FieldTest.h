/*
 * Puts a test straight onto the battlefield, without shopping or starting a wave. Open tunes the
 * data, starts the scene and forces the battle phase; after that Put and its shorthands spawn
 * dummies whose positions, wounds and projectiles the test reads back. The accessors go through
 * R::get, so Open has to come first.
 */
#pragma once

#include "game/board/GameManager.h"
#include "game/board/LootManager.h"
#include "game/board/SequencerItem.h"
#include "game/combat/BattleManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/R.h"
#include "game/data/GameData.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/tutorial/TutorialScreen.h"
#include "scenes/Catalog.h"
#include "support/GameTest.h"
#include "support/Matchers.h"

namespace fk {

/// The battle scene with the camera on the field and no wave under way. Its units are dummies: 100 life, half a unit in
/// radius, and no will of their own.
class FieldTest : public GameTest {
protected:
    static constexpr Vec3 brickPosition{0, -12, 0};

    void Open(const std::function<void(GameData&)>& tune = {}) {
        game.Start({.scene = Game::battleScene, .editData = [&](GameData& data) {
                        Prepare(data);
                        if (tune)
                            tune(data);
                    }});
        game.Step();
        R::get->ui->menuIngame->firstGameTuto->Hide();
        // Set by hand rather than by starting a fight, so that no wave begins. It must precede the
        // camera call below, which goes by the current phase.
        Level().phase = Phase::Battle;
        // The call returns how long the camera travels; the extra 0.1 seconds lets it arrive.
        game.RunFor(Level().MoveCameraForCurrentPhase() + 0.1f);
    }

    /// Steps a frame, after which the unit knows that it is on screen.
    Ref<BattleActor> Put(Faction faction, Vec2 position, std::string_view kind = "dummy") {
        const Ref<BattleActor> unit =
            Field().SpawnNewUnit(&game.Data().Unit(kind), {position, 0}, faction, /*startBattle=*/true);
        game.Step();
        return unit;
    }

    Ref<BattleActor> Enemy(Vec2 position, std::string_view kind = "dummy") {
        return Put(Faction::Enemy, position, kind);
    }
    Ref<BattleActor> Minion(Vec2 position) { return Put(Faction::Player, position); }

    static GameManager& Level() { return *R::get->game; }
    static BattleManager& Field() { return *Level().battleManager; }
    static ExperienceManager& Experience() { return *R::get->xpManager; }
    // A reference to the live list, as is Minions. Copy it before doing anything that may kill or
    // spawn units in a loop.
    static const BattleManager::UnitList& Enemies() { return Field().GetAllActorsInFaction(Faction::Enemy); }
    static const BattleManager::UnitList& Minions() { return Field().GetAllActorsInFaction(Faction::Player); }
    static Vec3 PositionOf(const Ref<BattleActor>& unit) { return unit->transform().Position(); }
    // Damage taken so far: a dummy of 100 with 70 left gives 30.
    static int Wounds(const Ref<BattleActor>& unit) { return unit->maxHP - unit->currentHP; }
    static std::size_t ProjectileCount() { return FindComponents<BattleProjectile>().size(); }

    TemplateCatalog catalog;

private:
    BattleActorData& AddDummy(GameData& data, const std::string& id) {
        BattleActorData& dummy = data.AddUnit(id);
        // Throws if the catalog has no slime, so Prepare must fill the catalog before it adds a
        // dummy.
        dummy.prefab = catalog.units.at("slime");
        dummy.maxHPBase = 100;
        dummy.radius = 0.5f;
        dummy.canBeKnockback = true;
        return dummy;
    }

    void Prepare(GameData& data) {
        catalog = MakeCatalog();
        const BattleActorData& dummy = AddDummy(data, "dummy");
        // Each variant differs from the plain dummy in one trait, so a changed result can be put
        // down to that trait.
        AddDummy(data, "flier").movementData.fly = true;
        AddDummy(data, "rug").onFloor = true;
        AddDummy(data, "boss").isBoss = true;

        // A minion takes its bonuses from the brick that summons it.
        ItemData& brick = data.AddItem("dummy");
        brick.UnitToSummon = &dummy;
        brick.unlockedAtStart = true;
        GameSettings& settings = data.settings;
        // Replaces the list instead of adding to it, so this is the sole brick available at the
        // start.
        settings.bricksSettings.availableItemsAtStart = {&brick};
        settings.bricksSettings.raritiesData = {{BrickRarity::Common, 100, 100}};
        settings.basePlayerHP = 50;
        // Too much to reach by kills, which keeps the level-up menu from interrupting a fight.
        settings.statSettings.baseXpToLevelUp = 1'000'000;
        // Minimum and maximum are equal, so the gap between spawns is a fixed 0.2 seconds.
        settings.levelsSettings.timeBetweenSpawnsMinMax = Vec2(0.2f);
        settings.levelsSettings.levels[0].waves.assign(3, {.spawns = {{.enemies = {&dummy}}}});
    }
};

} // namespace fk
