#include "game/menu/wheel/SkillWheelMenu.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiParticles.h"
#include "game/menu/wheel/MainMenuUpgradesItem.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "support/fixtures/MenuTest.h"

namespace fk {
namespace {

using enum MainMenuTabType;

/// A wheel of six steps: life, crit, experience, life, crit, life.
class SkillWheelMenuTest : public MenuTest {
protected:
    void SetUp() override {
        Open([](GameData& data) {
            StatSettings& wheel = data.settings.statSettings;
            wheel.UpgradePriceStepValue = 10;
            wheel.AvailableMenuUpgrades = {
                {{.levelMax = 3, .valuePerLevel = 10, .Type = UpgradeType::ExtraPlayerHP}},
                {{.levelMax = 2, .valuePerLevel = 2.5f, .IsPercent = true, .Type = UpgradeType::CritChance_meta}}};
            wheel.xpUpgradeDatas = {{{.valuePerLevel = 20, .Target = UpgradeTarget::Shop, .Type = UpgradeType::Heal}},
                                    {{.Target = UpgradeTarget::Shop, .Type = UpgradeType::ExtraXP}}};
            wheel.xpUpgradeDatas[0].UnlockedAtStart = true;
            wheel.UpgradesPattern = {UpgradeType::ExtraPlayerHP, UpgradeType::CritChance_meta, UpgradeType::ExtraXP};
        });
        GoTo(SkillWheel);
    }

    static SkillWheelMenu& Page() { return *Menu().skillWheel; }
    static MainMenuUpgradesItem& Life() { return *Page().metaUpgradeCards[0]; }
    static MainMenuUpgradesItem& Crit() { return *Page().metaUpgradeCards[1]; }
    static MainMenuUpgradesItem& Heal() { return *Page().shopUpgradeCards[0]; }

    static std::string Face(const MainMenuUpgradesItem& card) {
        if (card.lockedCont->IsActiveSelf())
            return "locked";
        return (IsActive(*card.maxLevelCheck) ? "max" : card.levelText->text) + " " + card.valueText->text;
    }

    static void SetSteps(int steps) {
        Progression().SetMenuSkillUpgradeLevel(steps);
        Page().Init();
    }

    [[nodiscard]] bool AwaitReveal() {
        return game.RunUntil([] { return IsActive(*Page().upgradeButton); }, 5);
    }
};

TEST_F(SkillWheelMenuTest, CardsShowTheStepsBoughtWheneverThePageIsInitialised) {
    const Color unmaxed = Crit().bg->color;
    const struct {
        int steps;
        const char* life;
        const char* crit;
    } cases[] = {{0, "locked", "locked"}, {5, "2 +20", "max +5%"}, {99, "max +30", "max +5%"}, {2, "1 +10", "1 +2.5%"}};
    Give(CurrencyType::Soft, 5000);
    for (const auto& [steps, life, crit] : cases) {
        SetSteps(steps);
        EXPECT_EQ(Face(Life()), life);
        EXPECT_EQ(Face(Crit()), crit);
        EXPECT_EQ(Face(Heal()), "max +20");
        EXPECT_EQ(Crit().bg->color == unmaxed, steps < 5);
        EXPECT_EQ(Page().reachMaxPanel->IsActiveSelf(), steps >= 6);
        EXPECT_EQ(IsActive(*Page().upgradeButton), steps < 6);
        EXPECT_EQ(HasBadge(SkillWheel), steps < 6);
    }
}

TEST_F(SkillWheelMenuTest, APurchaseIsSavedAtOnceAndRevealedAfterEightBlinks) {
    Give(CurrencyType::Soft, 9);
    game.Tap(*Page().upgradeButton);
    EXPECT_EQ(Progression().MenuSkillUpgradeLevel(), 0);
    EXPECT_FALSE(HasBadge(SkillWheel));

    Give(CurrencyType::Soft, 21);
    EXPECT_TRUE(HasBadge(SkillWheel));
    game.Tap(*Page().upgradeButton);
    std::vector<const MainMenuUpgradesItem*> lit;
    ASSERT_TRUE(game.RunUntil([&] {
        for (const auto& card : Page().gameObject().GetComponentsInChildren<MainMenuUpgradesItem>())
            if (IsActive(*card->highlight) && (lit.empty() || lit.back() != card.Get()))
                lit.push_back(card.Get());
        return Face(Life()) != "locked";
    }));
    // The ninth is the real card's, unless it was the eighth as well.
    EXPECT_THAT(lit.size(), testing::AnyOf(8, 9));
    EXPECT_THAT(lit, testing::Not(testing::Contains(&Heal())));
    EXPECT_EQ(lit.back(), &Life());
    EXPECT_EQ(game.devices.CountSounds("talent_draw"), 9);
    EXPECT_EQ(Page().upgradeButton->price, 20);

    game.Tap(*Page().upgradeButton);
    Reopen();
    EXPECT_EQ(Face(Crit()), "1 +2.5%");
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);
}

TEST_F(SkillWheelMenuTest, BuyingTheWholeWheelSparklesEachTimeAndEndsOnTheMaxPanel) {
    Give(CurrencyType::Soft, 1000);
    for (int step = 1; step < 6; ++step) {
        game.Tap(*Page().upgradeButton);
        ASSERT_TRUE(AwaitReveal());
        EXPECT_EQ(Life().levelupFX->GetComponent<UiParticles>()->IsPlaying(), step == 1 || step == 4);
        game.RunFor(1);
    }

    // No card is left for a roulette.
    game.Tap(*Page().upgradeButton);
    EXPECT_TRUE(Page().reachMaxPanel->IsActiveSelf());
    EXPECT_EQ(Face(Life()), "2 +20");
    game.RunFor(1);
    EXPECT_EQ(Face(Life()), "max +30");
    EXPECT_FLOAT_EQ(Life().transform().LocalScale().x, 1);
    EXPECT_FALSE(IsActive(*Page().upgradeButton) || HasBadge(SkillWheel));
    EXPECT_EQ(Balance(CurrencyType::Soft), 790);
}

TEST_F(SkillWheelMenuTest, PagingAwayDuringTheRouletteDoesNotLoseTheButton) {
    Give(CurrencyType::Soft, 10);
    game.Tap(*Page().upgradeButton);
    GoTo(Tracks);
    GoTo(SkillWheel);
    EXPECT_TRUE(AwaitReveal());
    EXPECT_EQ(Face(Life()), "1 +10");
}

TEST_F(SkillWheelMenuTest, ScrollingToACardCentresItInTheList) {
    RectOf(*Page().scrollRect).SetHeight(300);
    Page().ScrollTo(*Heal().rectTransform, /*instant=*/false);
    game.RunFor(1);
    EXPECT_NEAR(ScreenPoint(Heal()).y, ScreenPoint(*Page().scrollRect).y, 0.5);
}

} // namespace
} // namespace fk
