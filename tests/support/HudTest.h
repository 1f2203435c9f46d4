/*
 * Starts the battle scene for each test with the tutorial out of the way, and reaches its screens,
 * balances and level-ups through R::get. Tune fixes the prices, health and upgrades that tests
 * quote as plain numbers, so changing a value there changes what they must expect.
 */
#pragma once

#include "engine/core/Time.h"
#include "game/board/GameManager.h"
#include "game/combat/BattleManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/core/R.h"
#include "game/data/GameData.h"
#include "game/progress/EconomyManager.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/XPUpgradeCartel.h"
#include "game/ui/screens/XPUpgradeMenu.h"
#include "game/ui/tutorial/TutorialScreen.h"
#include "support/GameTest.h"

namespace fk {

/// The battle scene in its first loot phase, on fixed prices and rewards. Its level-ups offer a tempo and a heal.
class HudTest : public GameTest {
protected:
    static constexpr int winReward = 40;

    // A subclass that overrides this has to call it, or there is no scene for the accessors.
    void SetUp() override {
        game.Start({.scene = Game::battleScene, .editData = Tune});
        Hud().firstGameTuto->Hide();
        game.RunFor(0.5f);
    }

    static UIManager& Ui() { return *R::get->ui; }
    static MenuIngame& Hud() { return *Ui().menuIngame; }
    static XPUpgradeMenu& LevelUpMenu() { return *Hud().xpUpgradeMenu; }
    static ExperienceManager& Experience() { return *R::get->xpManager; }
    static int Balance(CurrencyType type) { return R::get->economyManager->GetValue(type); }
    static void Give(CurrencyType type, int amount) { R::get->economyManager->AddCurrency(type, amount); }
    // Uses the manager's own threshold, so it needs no knowledge of the XP curve. It runs no
    // frames; LevelUp does.
    static void GainLevel() { Experience().GainXP(Experience().xpToNextLevel); }

    /// Throws when no card offers it.
    static XPUpgradeCartel& Card(UpgradeType type) {
        for (const Ref<XPUpgradeCartel>& card : LevelUpMenu().cartels)
            if (card->gameObject().IsActiveInHierarchy() && card->currentUpgrade.type == type)
                return *card;
        throw std::runtime_error("No card offers that upgrade");
    }

    void LevelUp() {
        GainLevel();
        // Gives the menu time to open before a test taps a card.
        game.RunFor(0.7f);
    }

    void TapPause() { game.Tap(game.Find("PauseButton")); }

private:
    static void Tune(GameData& data) {
        data.economy.CostsEconomyDatas = {{.rerollStartCost = 10, .rerollXPUpgradeStartCost = 10}};
        // With no bonus per chapter, the base reward for a win is winReward in whichever chapter
        // it happens.
        data.economy.LootsEconomyDatas = {{.maxParticleCurrencyIngame = 5,
                                           .maxParticleCurrencySoft = 5,
                                           .endGameRewardsRVMultiplier = 3,
                                           .baseEndGameWinAmount = winReward,
                                           .bonusPerChapter = 0}};
        data.settings.basePlayerHP = 50;
        // Replaces the whole list with one percentage and one flat bonus. With just two upgrades a
        // level-up can offer both, so tests need not depend on a random choice.
        data.settings.statSettings.xpUpgradeDatas = {
            {{.Name = "Tempo", .valuePerLevel = 12.5f, .IsPercent = true, .Type = UpgradeType::PlayheadSpeed_shop}},
            {{.Name = "Repair", .valuePerLevel = 20, .Type = UpgradeType::Heal}}};
        for (XPUpgradeData& upgrade : data.settings.statSettings.xpUpgradeDatas)
            upgrade.UnlockedAtStart = true;
    }
};

} // namespace fk
