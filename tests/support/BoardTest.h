/*
 * Opens the battle scene on tuned data and gives tests short steps for laying out bricks and
 * running waves. A test calls Open first, because the scene accessors go through R::get and need a
 * started game. Offer and Gift set up the board through the loot manager and the scripted player;
 * StartWave and ClearWave then take the level into a wave and out again.
 */
#pragma once

#include "game/board/BoardAccess.h"
#include "game/board/GridSlot.h"
#include "game/board/LootManager.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/data/GameData.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "support/BoardPlayer.h"
#include "support/GameTest.h"

namespace fk {

/// The battle scene in its first loot phase, with 100 coins and a few bricks of its own at 20 each. The offer holds
/// only "pair"; a wave is one slime, which stays until the test ends the wave.
class BoardTest : public GameTest {
protected:
    void Open(const std::function<void(GameData&)>& tune = {}) {
        game.Start({.scene = Game::battleScene, .editData = [&](GameData& data) {
                        // The test's own changes come last, so they win over the defaults.
                        Prepare(data);
                        if (tune)
                            tune(data);
                    }});
        // A failed ASSERT returns from this helper alone; the test body goes on.
        ASSERT_TRUE(player.WaitForShop());
        SetCoins(100);
    }

    /// Replaces the offer by these bricks.
    std::vector<Ref<SequencerItem>> Offer(const std::vector<std::string>& ids) {
        // Clears the places first, since the new bricks are laid out from place 0 on.
        Loot().ThrowAwayCurrentLoot();
        std::vector<Ref<SequencerItem>> bricks;
        for (const std::string& id : ids)
            bricks.emplace_back(Loot().SpawnNewItem(Loot().PlaceX(std::ssize(bricks)), &game.Data().Item(id)));
        game.Step();
        return bricks;
    }

    /// Puts a brick on the grid, and leaves the coins as they were.
    Ref<SequencerItem> Gift(const std::string& id, Vec2i cell, int merges = 0) {
        const int coins = player.Coins();
        // Enough to pay for the brick and its twins, whatever the test has left. The old sum is
        // put back at the end.
        SetCoins(1000);
        const Ref<SequencerItem> brick = Offer({id})[0];
        EXPECT_TRUE(player.Place(*brick, cell));
        // Each round offers a twin at the brick's present level and merges it in. With `merges` at
        // 2, a new brick takes a twin of level 0 and then one of level 1. As every twin goes
        // through Offer, whatever was on offer before is gone.
        while (brick->level < merges) {
            const Ref<SequencerItem> twin = Offer({id})[0];
            twin->level = brick->level;
            // Without the throw a refused merge would repeat forever, as the level would never
            // rise.
            if (!player.Merge(*twin, *brick))
                throw std::runtime_error("The merge was refused");
        }
        SetCoins(coins);
        return brick;
    }

    void StartWave() {
        ASSERT_TRUE(player.Fight());
        ASSERT_TRUE(game.RunUntil([] { return !board::Sequencer().CurrentPlayheads.empty(); }, 2));
    }

    /// Returns in the frame in which the level flow hears of it.
    void ClearWave() {
        // Walks a copy of the list, because deaths may change the live one during the loop.
        for (const Ref<BattleActor>& enemy : BattleManager::UnitList(Battle().GetAllActorsInFaction(Faction::Enemy)))
            enemy->Die();
        ASSERT_TRUE(game.RunUntil([] { return board::Sequencer().CurrentPlayheads.empty(); }, 3));
    }

    // Adds the difference, which may be negative: going from 1000 to 100 adds -900.
    void SetCoins(int coins) { R::get->economyManager->AddCurrency(CurrencyType::Ingame, coins - player.Coins()); }

    static GameManager& Level() { return *R::get->game; }
    static BattleManager& Battle() { return *Level().battleManager; }
    static SequencerGrid& Grid() { return board::Grid(); }
    static LootManager& Loot() { return board::Loot(); }
    static MenuIngame& Hud() { return *R::get->ui->menuIngame; }
    // Dereferences the slot at once, so the cell must exist on the grid.
    static GridSlot& Cell(int column, int row) { return *Grid().SlotAt({column, row}); }

    // `game` belongs to the base class, so it is built before the player that refers to it and
    // outlives it.
    BoardPlayer player{game};

private:
    static ItemData& AddBrick(GameData& data, const std::string& id, std::vector<Vec2i> shape) {
        ItemData& brick = data.AddItem(id);
        brick.Name = id;
        brick.SlotsTakenPositions = std::move(shape);
        brick.actionType = ItemActionType::Heal;
        brick.HealData.amount = 1;
        brick.unlockedAtStart = true;
        return brick;
    }

    static void Prepare(GameData& data) {
        // Runs before the bricks below are added, or it would lock them as well.
        for (ItemData& brick : data.items)
            brick.unlockedAtStart = false;
        AddBrick(data, "dot", {{0, 0}});
        AddBrick(data, "bar", {{0, 0}, {1, 0}, {2, 0}});
        AddBrick(data, "tower", {{0, 0}, {0, 1}});
        ItemData& pair = AddBrick(data, "pair", {{0, 0}, {1, 0}});
        pair.actionType = ItemActionType::Summon;
        pair.UnitToSummon = &data.Unit("knight");

        GameSettings& settings = data.settings;
        settings.bricksSettings.availableItemsAtStart.push_back(&pair);
        settings.bricksSettings.raritiesData = {{BrickRarity::Common, 100, 100}};
        settings.PlayheadDefaultSpeed = 0.02f;
        settings.resellPriceMultiplier = 0.5f;
        settings.maxMergeLevel = 2;
        // Leaves no chance of an extra slot turning up among the bricks.
        settings.chanceToGetExtraSlot = 0;
        settings.basePlayerHP = 50;
        // Out of reach, so that no kill opens the level-up menu in the middle of a test.
        settings.statSettings.baseXpToLevelUp = 1'000'000;
        data.economy.CostsEconomyDatas = {{.rerollStartCost = 10, .extraSlotCost = 30}};

        BattleActorData& slime = data.Unit("slime");
        slime.movementData = {};
        // Minimum and maximum are both 0, so spawns do not wait.
        settings.levelsSettings.timeBetweenSpawnsMinMax = Vec2(0);
        settings.levelsSettings.levels[0].waves.assign(3, {.spawns = {{.enemies = {&slime}}}});
    }
};

} // namespace fk
