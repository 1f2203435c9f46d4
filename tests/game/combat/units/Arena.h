#pragma once

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "game/board/GameManager.h"
#include "game/combat/BattleManager.h"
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

/// The battle scene as the camera shows it during a wave, with nobody on the field but whom the test puts there.
class Arena : public GameTest {
protected:
    using Unit = Ref<BattleActor>;

    void SetUp() override {
        const auto tune = [](GameData& data) {
            data.settings.alterationsSettings = {};
            data.settings.basePlayerHP = 10'000;
            // A level-up would stop time.
            data.settings.statSettings.baseXpToLevelUp = 1'000'000;
        };
        game.Start({.scene = Game::battleScene, .editData = tune});
        // Until the camera has come to rest over the loot.
        game.RunFor(2);
        R::get->ui->menuIngame->firstGameTuto->Hide();
        R::get->mainCamera->transform().SetPosition(R::get->game->battleCameraPos());
    }

    /// A kind of unit that stands still, with 100 life and a radius of 0.5.
    BattleActorData& Post(std::vector<BattleActionData> actions = {}) {
        BattleActorData& kind = game.Data().AddUnit(fmt::format("test{}", game.Data().units.size()));
        kind.prefab = catalog.units.at("archer");
        kind.maxHPBase = 100;
        kind.radius = 0.5f;
        kind.canBeKnockback = true;
        kind.movementData = {.minTargetDistance = -1, .maxTargetDistance = 10};
        kind.actionDatas = std::move(actions);

        // A minion takes its track from the brick that summons it.
        ItemData& brick = game.Data().AddItem(kind.id);
        brick.actionType = ItemActionType::Summon;
        brick.UnitToSummon = &kind;
        game.Data().settings.bricksSettings.availableItemsAtStart.push_back(&brick);
        return kind;
    }

    /// One that walks up to its target at 2 units a second.
    BattleActorData& Walker(std::vector<BattleActionData> actions = {}) {
        BattleActorData& kind = Post(std::move(actions));
        kind.movementData.type = BattleActorMovementType::PathfindingWithRVO;
        kind.movementData.movementSpeed = 2;
        kind.movementData.maxTargetDistance = 0.5f;
        return kind;
    }

    /// Deals 10 damage without a cast, once in a test's time.
    BattleActionData Attack(BattleActionType type) const {
        BattleActionData attack{.type = type, .cooldown = 60, .castTime = 0, .actionAnimDuration = 0.3f};
        attack.actionRange = 6;
        attack.damageBase = 10;
        attack.projectile = catalog.offensiveProjectiles.at("arrow");
        attack.projectileSpeed = 10;
        return attack;
    }

    static Unit Minion(const BattleActorData& kind, Vec2 at) { return Deploy(kind, at, Faction::Player); }
    static Unit Enemy(const BattleActorData& kind, Vec2 at) { return Deploy(kind, at, Faction::Enemy); }

    static BattleManager& Field() { return *R::get->game->battleManager; }
    static int BaseLife() { return Field().playerHP; }
    static int Wounds(Unit unit) { return unit->maxHP - unit->currentHP; }
    static Vec3 PlaceOf(Unit unit) { return unit->transform().Position(); }

    /// Lets that much time pass.
    float DistanceCovered(Unit unit, float seconds) {
        const Vec3 from = PlaceOf(unit);
        game.RunFor(seconds);
        return glm::distance(from, PlaceOf(unit));
    }

    const TemplateCatalog catalog = MakeCatalog();

private:
    static Unit Deploy(const BattleActorData& kind, Vec2 at, Faction side) {
        return Field().SpawnNewUnit(&kind, Vec3(at, 0), side, /*startBattle=*/true);
    }
};

} // namespace fk
