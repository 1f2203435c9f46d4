/*
 * Plays out experience gain in a running game: thresholds that shrink by what overflowed, levels
 * queued behind one another, and time stopped and restarted around a pick. The tests open the
 * field through OpenWith, which fixes prices and upgrade sizes, then feed GainXP and either tap an
 * offer in the menu or call LevelUpUpgrade directly. The level-up, the pause menu and the end of a
 * level all act on the one Time::Scale, so much of the checking is about what it is set back to,
 * and when. RunFor keeps the game going at a scale of 0.
 */
#include "engine/core/Time.h"
#include "game/progress/StatsManager.h"
#include "game/ui/popups/PopupPause.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/screens/XPUpgradeMenu.h"
#include "support/fixtures/FieldTest.h"

#include <set>

namespace fk {
namespace {

using enum UpgradeType;

class ExperienceManagerTest : public FieldTest {
protected:
    /// Only these are unlocked. Each adds ten percent a level, twice at most, and the first level takes 100.
    void OpenWith(std::set<UpgradeType> unlocked) {
        Open([&](GameData& data) {
            data.settings.statSettings.baseXpToLevelUp = 100;
            for (XPUpgradeData& upgrade : data.settings.statSettings.xpUpgradeDatas) {
                upgrade.UnlockedAtStart = unlocked.contains(upgrade.Type);
                upgrade.levelMax = 2;
                upgrade.valuePerLevel = 10;
            }
        });
    }

    static bool MenuAwaitsPick() { return Hud().xpUpgradeMenu->IsAwaitingPick(); }
    // Share of the way to the next level, read from the bar's width: 0.5 is half way, 1 is full.
    static float Fill() { return Field().playerXPFillTransform->LocalScale().x; }
};

TEST_F(ExperienceManagerTest, OverflowLowersTheNextThresholdAndALevelWithNoOfferPlaysOn) {
    OpenWith({});
    // The first level costs 100, so 30 is left over. It comes off the next price of 200, leaving
    // 170, and progress starts again from zero.
    Experience().GainXP(130);
    EXPECT_EQ(Experience().xpToNextLevel, 170);
    Experience().GainXP(85);
    // 85 of 170 is half, and the bar gets 0.3 s to show it.
    game.RunFor(0.3f);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);

    // 85 + 385 is 470, which is 300 past the 170 needed and uses up the whole third price of 300.
    // One call gains one level, so the next one waits at a threshold of 0, with a full bar, until
    // a further gain of any size sets it off.
    Experience().GainXP(385);
    EXPECT_EQ(Experience().xpToNextLevel, 0);
    EXPECT_EQ(Experience().currentLevel, 2);
    EXPECT_EQ(Fill(), 1);
    Experience().GainXP(1);
    EXPECT_EQ(Experience().currentLevel, 3);
    // Without an offer there is no pick to restart time, so it must not have been stopped.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(MenuAwaitsPick());
}

TEST_F(ExperienceManagerTest, LevelsWaitTheirTurnAndTimeReturnsAsItWas) {
    OpenWith({PlayerMinionAttack});
    // A scale other than 1 shows that the earlier value is put back, not a fixed one.
    Time::SetScale(3);
    // The third finds the only upgrade at its cap.
    for (const float amount : {100, 200, 300})
        Experience().GainXP(amount);
    // The three levels are already paid for, so the second offer has to come up by itself after
    // the first pick.
    for (int pick = 0; pick < 2; ++pick) {
        game.RunFor(1.5f);
        ASSERT_TRUE(MenuAwaitsPick());
        EXPECT_EQ(Time::Scale(), 0);
        game.TapText(Experience().GetData(PlayerMinionAttack)->Name);
    }
    // After the last pick time stays stopped for a moment: still at 0.8 s, no longer at 1.1 s. The
    // third level must not lengthen that.
    game.RunFor(0.8f);
    EXPECT_EQ(Time::Scale(), 0);
    game.RunFor(0.3f);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_FALSE(MenuAwaitsPick());
    EXPECT_FLOAT_EQ(Experience().GetBonus(PlayerMinionAttack), 0.2f);
}

TEST_F(ExperienceManagerTest, EachPickRaisesItsOwnStatAndOnlyForThePlayer) {
    OpenWith({});
    const Ref<BattleActor> minion = Minion({0, 0});
    const SequencerItem* brick = FindComponent<SequencerItem>(Search::IncludeInactive);
    const struct {
        UpgradeType pick;
        StatType stat;
        StatSource source{};
    } cases[] = {
        {PlayerMinionAttack, StatType::Attack, {.unit = minion.Get()}},
        {ExtraAOEDamage_shop, StatType::Attack, {.isAOE = true, .unit = minion.Get()}},
        {SpecificItemEffect, StatType::Attack, {.item = brick}},
        {ExtraXP, StatType::XPGained},
        {PlayheadSpeed_shop, StatType::PlayheadSpeed},
        {AOESize, StatType::AOESize},
        {CritChance_shop, StatType::CritChance},
    };
    // The picks add up, so one that leaked into a later stat would show there.
    for (auto [pick, stat, source] : cases) {
        SCOPED_TRACE(Experience().GetID(pick));
        Experience().LevelUpUpgrade(pick, brick->Data());
        // The area case comes after the minion pick and still expects 110, not 120: a unit's area
        // damage must not take the bonus of its plain attack as well.
        EXPECT_EQ(R::get->statsManager->GetIntValue(100, stat, source), 110);
        // The source is the loop's own copy, so changing its side does not touch the table.
        source.faction = Faction::Enemy;
        EXPECT_EQ(R::get->statsManager->GetIntValue(100, stat, source), 100);
    }
}

TEST_F(ExperienceManagerTest, APickDoesNotEndAPause) {
    OpenWith({Heal});
    Experience().GainXP(100);
    Experience().LevelUpUpgrade(Heal);
    EXPECT_EQ(Field().playerHP, 60);
    R::get->ui->menuTop->ClickButtonPause();
    // Time comes back about a second after a pick. Two seconds carry that moment into the pause,
    // whose stop must hold.
    game.RunFor(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Experience().IsHoldingTime());
}

TEST_F(ExperienceManagerTest, ALevelGainedAsThePauseBeginsDoesNotFreezeTheGame) {
    OpenWith({Heal});
    R::get->ui->menuTop->ClickButtonPause();
    // The scale is already 0 here. A level that took this for the value to return to would leave
    // the game stopped after its pick.
    Experience().GainXP(100);
    game.RunFor(1);
    R::get->ui->menuPause->ResumeGame();
    game.RunFor(1);
    // The pause is over, but now the level holds time until its pick.
    EXPECT_EQ(Time::Scale(), 0);
    Experience().LevelUpUpgrade(Heal);
    game.RunFor(1.1f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ExperienceManagerTest, ALevelGainedByTheWinningKillHoldsNothingUp) {
    OpenWith({Heal});
    // Cut to a single wave before it starts, so that the kill below wins the level.
    game.Data().settings.levelsSettings.levels[0].waves.resize(1);
    Field().StartNewWave();
    game.RunFor(0.5f);
    // One short of a level, so that the experience from the kill gains it at the moment of
    // winning.
    Experience().GainXP(99);
    Enemies()[0]->Die();
    EXPECT_EQ(Time::Scale(), 0);
    game.Step(2);
    EXPECT_FALSE(Level().isOn);
    EXPECT_FALSE(Experience().IsHoldingTime());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ExperienceManagerTest, EachBrickIsOfferedOnceAndHasALevelOfItsOwn) {
    OpenWith({SpecificItemEffect});
    std::vector<const ItemData*>& pool = Level().lootManager->unlockedItems;
    for (const char* name : {"a", "b", "c", "d"}) {
        ItemData& brick = game.Data().AddItem(name);
        brick.Name = name;
        brick.actionType = ItemActionType::Heal;
        pool.push_back(&brick);
    }
    const auto offered = [] {
        std::vector<std::string> offers;
        for (const XPUpgrade& offer : Experience().GetNextUpgrades())
            offers.push_back(offer.itemData->Name + std::to_string(offer.level));
        return offers;
    };
    EXPECT_EQ(offered().size(), 3u);

    // Two levels are the cap, so a and b drop out. c is offered its second level and d its first:
    // two offers, with no repeat to make up a third.
    for (const char* name : {"a", "a", "b", "b", "c"})
        Experience().LevelUpUpgrade(SpecificItemEffect, &game.Data().Item(name));
    EXPECT_THAT(offered(), testing::UnorderedElementsAre("c2", "d1"));
    EXPECT_FLOAT_EQ(Experience().GetBonus(SpecificItemEffect, &game.Data().Item("c")), 0.1f);
}

} // namespace
} // namespace fk
