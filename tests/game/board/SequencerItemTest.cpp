/*
 * Covers a brick's life on the board: what merging costs and when it is refused, where its frets
 * lie, and what playing one gives or takes. Merges go through the simulated player, with coins and
 * drags, while actions are triggered directly by playing a fret, without a running bar.
 */
#include "engine/draw/SpriteRenderer.h"
#include "game/board/Fret.h"
#include "game/combat/ExperienceManager.h"
#include "game/progress/SaveManager.h"
#include "support/fixtures/BoardTest.h"

namespace fk {
namespace {

using testing::FloatNear;
using testing::Pointwise;

using SequencerItemTest = BoardTest;

TEST_F(SequencerItemTest, AMergeChargesForEachBrickNotYetBought) {
    Open();
    const auto placed = Gift("dot", {0, 0});
    const auto offer = Offer({"dot", "dot", "dot"});
    ASSERT_TRUE(player.Merge(*offer[0], *placed));
    EXPECT_EQ(player.Coins(), 80);
    EXPECT_FALSE(player.Merge(*offer[1], *placed)) << "Their levels differ";

    // Neither of these two has been bought, and a brick costs 20, so the merge needs 40: 39 is
    // refused and 45 leaves 5.
    SetCoins(39);
    EXPECT_FALSE(player.Merge(*offer[1], *offer[2]));
    SetCoins(45);
    ASSERT_TRUE(player.Merge(*offer[1], *offer[2]));
    EXPECT_EQ(player.Coins(), 5);
    EXPECT_FALSE(IsTextShown("Common"));

    // Both bricks are at level 1 and paid for by now, so this merge is free and the 5 coins
    // remain.
    ASSERT_TRUE(player.Merge(*offer[2], *placed));
    EXPECT_TRUE(IsTextShown("Level MAX"));
    ASSERT_TRUE(player.Fight());
    EXPECT_EQ(player.Coins(), 5) << "A brick that was merged away is not sold back";
}

TEST_F(SequencerItemTest, OnlyEqualBricksBelowTheTopLevelMergeAndNeverBackIntoTheLoot) {
    Open();
    const auto top = Gift("dot", {0, 0}, /*merges=*/2);
    EXPECT_FALSE(player.Merge(*Gift("dot", {1, 0}, /*merges=*/2), *top));

    const auto dot = Gift("dot", {2, 0});
    EXPECT_FALSE(player.Merge(*Gift("tower", {4, 2}), *dot));
    EXPECT_FALSE(dot->TryMergeWith(*top));
    // These two match in kind and level, so the refusal can come only from where they are: one in
    // the loot, the other on the grid.
    EXPECT_FALSE(Offer({"dot"})[0]->CanMergeWith(*dot));
}

TEST_F(SequencerItemTest, ABrickHalfOnItsTwinMerges) {
    // With its first cell on the twin and the second on a free one, and with its first cell off the grid.
    for (const float offset : {1.0f, -1.0f}) {
        // A new board for each offset, since the merge has already raised the placed brick to
        // level 1.
        Open();
        const auto placed = Gift("pair", {0, 0});
        ASSERT_TRUE(player.PickUp(*Offer({"pair"})[0]));
        player.HoldOver(ScreenPoint::OfWorld(Cell(0, 0).transform().Position() + worldRight * offset));
        // The twin's icon is tinted while the held brick hovers, and must be white again after the
        // drop.
        EXPECT_NE(placed->itemIcon->color, Color::white);
        player.Drop();
        EXPECT_EQ(placed->level, 1);
        EXPECT_EQ(placed->itemIcon->color, Color::white);
    }
}

// A brick has one fret more than it has merges. In a brick one column wide they divide the column
// evenly: a dot in column 1 with one merge has lines at 1 + 1/3 and 1 + 2/3. Wider bricks need not
// follow this: thirds of a pair would be 1.667 and 2.333, but its lines are at 1.5 and 2.5.
TEST_F(SequencerItemTest, FretsFollowWidthAndLevel) {
    const struct {
        std::string id;
        int merges;
        std::vector<float> linePositions;
    } cases[] = {
        {"dot", 1, {1.333f, 1.667f}},       {"tower", 2, {1.25f, 1.5f, 1.75f}}, {"pair", 0, {2}},
        {"pair", 1, {1.5f, 2.5f}},          {"pair", 2, {1.5f, 2, 2.5f}},       {"bar", 1, {1.99f, 2.98f}},
        {"bar", 2, {1.495f, 2.5f, 3.505f}},
    };
    Open();
    for (const auto& [id, merges, expected] : cases) {
        const auto brick = Gift(id, {1, 1}, merges);
        std::vector<float> positions;
        for (const Ref<Fret>& fret : brick->AllFrets) {
            positions.push_back(fret->GetLinePosition());
            EXPECT_EQ(fret->Visual().Size(), brick->AllFrets[0]->Visual().Size());
        }
        EXPECT_THAT(positions, Pointwise(FloatNear(0.002f), expected)) << id << merges;
        // Selling frees the cells, as the next case is placed at the same spot.
        ASSERT_TRUE(player.Sell(*brick));
    }
}

// Track level 3 adds 3 to the amount of each action: a heal of 1 becomes 4, 2 coins become 5, and
// 7 percent of the experience needed becomes 10. The merge adds nothing to a single fret.
TEST_F(SequencerItemTest, AnActionGrowsWithTheTrackAndNotWithMerges) {
    Open();
    const auto dot = Gift("dot", {0, 0}, /*merges=*/1);
    SaveManager::get->Data().Progression->SetTrackLevel("dot", 3);
    ItemData& data = game.Data().Item("dot");

    dot->OnPlayedChildFret();
    EXPECT_EQ(Field().playerHP, 54);

    data.actionType = ItemActionType::Currency;
    data.CurrencyData = {.currency = CurrencyType::Ingame, .amount = 2};
    dot->OnPlayedChildFret();
    EXPECT_EQ(player.Coins(), 105);

    data.actionType = ItemActionType::XP;
    data.XPData.amountInPercent = 7;
    dot->OnPlayedChildFret();
    EXPECT_FLOAT_EQ(R::get->xpManager->currentXP, R::get->xpManager->xpToNextLevel / 10);
}

TEST_F(SequencerItemTest, ACurseCostsALifeOnlyWhenTheBrickActed) {
    const std::pair<std::string, int> livesLost[] = {{"knight", 1}, {"coin", 1}, {"daggers", 0}, {"gong", 0}};
    Open();
    for (const auto& [id, expected] : livesLost) {
        game.Data().Item(id).cursed = true;
        // Read again for each brick, because lives lost to earlier ones are not given back.
        const int before = Field().playerHP;
        Offer({id})[0]->OnPlayedChildFret();
        EXPECT_EQ(before - Field().playerHP, expected) << id;
    }
}

} // namespace
} // namespace fk
