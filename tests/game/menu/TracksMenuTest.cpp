#include "game/menu/collection/TracksMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/menu/collection/ItemTracksCard.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/popups/TrackDetailsPopup.h"
#include "support/fixtures/MenuTest.h"

namespace fk {
namespace {

using testing::ElementsAre;
using enum MainMenuTabType;

class TracksMenuTest : public MenuTest {
protected:
    void SetUp() override {
        Open([](GameData& data) {
            const auto brick = [&](const char* id) { return data.FindItem(id); };
            const auto reward = [&](const char* id) { return ProgressTrackReward{.item = brick(id)}; };
            const ProgressTrackReward gems{.rewardType = ProgressTrackReward::RewardType::Currency};
            data.settings.bricksSettings.availableItemsAtStart = {brick("mage"), brick("knight"), brick("apple"),
                                                                  brick("turret")};
            data.settings.progressTrackData.levelUnlocks = {gems,           reward("archer"), reward("mage"),
                                                            reward("coin"), reward("archer"), reward("tome"),
                                                            reward("drum"), reward("gong")};
        });
        GoTo(Tracks);
    }

    static TracksMenu& Page() { return *Menu().trackMenu; }
    static ItemTracksCard& Knight() { return *Page().allUnitsCards.at(0); }

    /// From the top down: the brick, and for a locked one what its card says.
    static std::vector<std::string> Column(const RectTransform& column) {
        std::vector<std::string> cards;
        for (const auto& card : column.gameObject().GetComponentsInChildren<ItemTracksCard>())
            cards.push_back(card->data->id + (card->Locked ? ": " + card->unlockedAtLevelText->text : ""));
        return cards;
    }
};

TEST_F(TracksMenuTest, ListsEachBrickOnceUnlockedFirstAndIsRebuiltByInit) {
    EXPECT_THAT(Column(*Page().unitsCont),
                ElementsAre("knight", "mage: Unlocked at level 3", "archer: Unlocked at level 2"));
    EXPECT_THAT(Column(*Page().itemsCont), testing::IsSupersetOf({"apple", "turret", "coin: Unlocked at level 4"}));

    SaveManager::get->SaveProgressTrackData({.playerLevel = 2});
    Page().Init();
    game.Step();
    EXPECT_THAT(Column(*Page().unitsCont), ElementsAre("knight", "archer", "mage: Unlocked at level 3"));
}

TEST_F(TracksMenuTest, ALevelUpCostsMoreEachTimeGrantsExperienceAndIsSaved) {
    Give(CurrencyType::Energy, 55);
    for (int i = 0; i < 3; ++i)
        game.Tap(*Knight().upgradeButton);
    game.RunFor(1);
    EXPECT_FLOAT_EQ(Knight().rTransform->LocalScale().x, 1);
    EXPECT_EQ(Knight().levelText->text, "level 3");
    EXPECT_FALSE(IsActive(*Menu().popupTrack));

    Reopen();
    EXPECT_EQ(Progression().GetTrackLevel("knight"), 2);
    EXPECT_EQ(Knight().upgradeButton->price, 30);
    EXPECT_EQ(Balance(CurrencyType::Energy), 25);
    EXPECT_EQ(Balance(CurrencyType::ProgressTrackXP), 10);
}

TEST_F(TracksMenuTest, TheTabIsBadgedWhileAnyUnlockedCardIsAffordable) {
    EXPECT_FALSE(HasBadge(Tracks));
    GoTo(SkillWheel);
    Give(CurrencyType::Energy, 10);
    EXPECT_TRUE(HasBadge(Tracks));
    Page().Init();
    GoTo(Tracks);
    EXPECT_TRUE(HasBadge(Tracks));
    EXPECT_FALSE(Page().allUnitsCards.back()->upgradeButton->notif->visible());

    game.Tap(*Knight().upgradeButton);
    EXPECT_FALSE(HasBadge(Tracks));
}

TEST_F(TracksMenuTest, OnlyAnUnlockedCardOpensItsDetails) {
    GoTo(SkillWheel);
    GoTo(Tracks);
    const ItemTracksCard& locked = *Page().allUnitsCards.back();
    game.Tap(locked);
    EXPECT_FALSE(locked.buttonCoolComponent->button->interactable);
    EXPECT_FALSE(IsActive(*Menu().popupTrack));

    game.Tap(*Knight().titleText);
    game.RunFor(1);
    EXPECT_TRUE(IsActive(*Menu().popupTrack));
}

TEST_F(TracksMenuTest, BothColumnsScrollAsOneAndASidewaysSwipeOverThemTurnsThePage) {
    const ItemTracksCard& item = *Page().allItemsCards.at(1);
    const Vec2 start = ScreenPoint(item);
    const Vec2 knight = ScreenPoint(Knight());
    game.Drag(start, start + Vec2(-130, 300));
    game.RunFor(1);
    EXPECT_GT(ScreenPoint(item).y, start.y + 200);
    EXPECT_EQ(Vec2(ScreenPoint(Knight())) - knight, Vec2(ScreenPoint(item)) - start);

    game.Swipe(start, {-300, 40});
    EXPECT_EQ(Menu().horizontalScroll->currentID, 1);
    EXPECT_FALSE(IsActive(*Menu().popupTrack));
}

} // namespace
} // namespace fk
