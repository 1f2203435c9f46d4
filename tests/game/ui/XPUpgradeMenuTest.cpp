/*
 * Plays the level-up menu inside a running battle scene: a level is gained, frames run until the
 * cards are up, a card or the reroll button is tapped, and the outcome is read from labels,
 * managers and balances. Game time stands at scale 0 while the menu is open, yet its animations go
 * on, so waits are given to RunFor in seconds. After a pick the menu is still up at 0.6 seconds
 * and gone by 1.8, and the later tests choose their waits around that.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/popups/TrackDetailsPopup.h"
#include "support/fixtures/HudTest.h"

namespace fk {
namespace {

using testing::ElementsAre;

constexpr UpgradeType tempo = UpgradeType::PlayheadSpeed_shop;

class XPUpgradeMenuTest : public HudTest {
protected:
    static int TempoLevel() { return Experience().GetCurrentBonusLevel(ExperienceManager::GetID(tempo)); }

    // Flattens a card into strings so that one matcher covers it. The stars become one asterisk
    // per Image under starsParent, so level 3 reads "***".
    static std::vector<std::string> Face(const XPUpgradeCartel& card) {
        const std::size_t stars = card.starsParent->gameObject().GetComponentsInChildren<Image>().size();
        return {card.nameText->text, std::string(stars, '*'), card.valueAddedText->text, card.oldValueText->text,
                card.newValueText->text};
    }
};

TEST_F(XPUpgradeMenuTest, CardsShowTheirOffersAndOneWithoutIsHidden) {
    LevelUp();
    EXPECT_EQ(LevelUpMenu().previousLevelText->text, "1");
    EXPECT_EQ(LevelUpMenu().levelText->text, "2");
    // A level adds 12.5 to a base of 100. The expected texts round halves to the even number:
    // 112.5 shows as 112, and 137.5 below as 138.
    EXPECT_THAT(Face(Card(tempo)), ElementsAre("Tempo", "*", "+12.5%", "100", "112%"));
    EXPECT_THAT(Face(Card(UpgradeType::Heal)), ElementsAre("Repair", "*", "+20", "50", "70"));
    // The fixture tunes two upgrades, so the third card has nothing to offer.
    EXPECT_FALSE(LevelUpMenu().cartels.at(2)->gameObject().IsActiveSelf());

    // Held by reference because Card(tempo) finds a card by its current offer and would throw once
    // Setup gives this one another type.
    XPUpgradeCartel& card = Card(tempo);
    card.Setup({.type = tempo, .level = 3});
    EXPECT_THAT(Face(card), ElementsAre("Tempo", "***", "+12.5%", "125", "138%"));

    ItemData brick{.Name = "Apple", .actionType = ItemActionType::Heal};
    // Retypes the Tempo entry in place. Its 12.5 percent per level stays, hence 112 to 125 at
    // level 2.
    game.Data().settings.statSettings.xpUpgradeDatas.front().Type = UpgradeType::SpecificItemEffect;
    Experience().Init();
    card.Setup({.type = UpgradeType::SpecificItemEffect, .level = 2, .itemData = &brick});
    EXPECT_THAT(Face(card), ElementsAre("Apple heal", "**", "+12.5%", "112", "125%"));
    EXPECT_TRUE(card.secondaryIcon->gameObject().IsActiveSelf());
}

TEST_F(XPUpgradeMenuTest, AfterAPickNeitherTheCardsNorTheRerollDoAnything) {
    Give(CurrencyType::Soft, 100);
    LevelUp();
    game.Tap(Card(tempo));
    game.Tap(Card(tempo));
    game.Tap(Card(UpgradeType::Heal));
    game.Tap(*LevelUpMenu().rerollButton);
    game.RunFor(0.6f);
    EXPECT_GT(Card(tempo).localMoveParent->LocalScale().x, 1);
    EXPECT_EQ(Time::Scale(), 0);

    game.RunFor(1.2f);
    // One level despite two taps, health still 50 without the 20 from Repair, and all 100 of the
    // currency left show that the later taps did nothing.
    EXPECT_EQ(TempoLevel(), 1);
    EXPECT_EQ(Field().playerHP, 50);
    EXPECT_EQ(Balance(CurrencyType::Soft), 100);
    EXPECT_FALSE(LevelUpMenu().gameObject().IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(XPUpgradeMenuTest, RerollsCostMoreEachTimeAndLeaveThePickOpen) {
    Give(CurrencyType::Soft, 45);
    LevelUp();
    for (int tap = 0; tap < 3; ++tap)
        game.Tap(*LevelUpMenu().rerollButton);
    // The taps spend 30 of the 45.
    EXPECT_EQ(Balance(CurrencyType::Soft), 15);
    EXPECT_TRUE(IsTextShown("Level up!"));

    game.RunFor(0.7f);
    game.Tap(Card(tempo));
    EXPECT_EQ(TempoLevel(), 1);
}

TEST_F(XPUpgradeMenuTest, OpensOverADetailsSheetAndLeavesItOpen) {
    Ui().trackDetailPopup->Show(game.Data().settings.bricksSettings.availableItemsAtStart.front());
    LevelUp();
    game.Tap(Card(tempo));
    game.RunFor(2);
    EXPECT_EQ(TempoLevel(), 1);
    EXPECT_TRUE(IsTextShown("level 1"));
}

TEST_F(XPUpgradeMenuTest, ALevelUpDuringTheLastOnesExitStaysOnScreen) {
    // The gaps fall at different moments of the exit, all before the 1.8 seconds by which it is
    // over.
    for (const float gap : {0.1f, 1.1f, 1.5f}) {
        SCOPED_TRACE(gap);
        LevelUp();
        game.Tap(Card(tempo));
        game.RunFor(gap);
        // GainLevel runs no frames, so the second level arrives exactly at the gap.
        GainLevel();
        game.RunFor(3);
        EXPECT_EQ(Time::Scale(), 0);
        // The first pick must not leave its mask on the card that was passed over.
        EXPECT_EQ(Card(UpgradeType::Heal).nonChosenMask->color.a, 0);
        ASSERT_TRUE(IsTextShown("Tempo"));

        game.TapText("Tempo");
        game.RunFor(2);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // Three rounds with two picks each.
    EXPECT_EQ(TempoLevel(), 6);
}

} // namespace
} // namespace fk
