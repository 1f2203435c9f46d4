/*
 * Checks what the shop offers, how pieces are drawn, and what rerolls, merges and sales do to the
 * purse. The tests shape the pool and the odds when opening the board, then reroll or trade and
 * look at the offer and the coins. Draws come from the shared dice, which one test saves and
 * restores to compare two offers made from the same numbers.
 */
#include "engine/core/Random.h"
#include "engine/text/WorldText.h"
#include "game/board/ExtraSlot.h"
#include "game/board/ItemPriceTag.h"
#include "game/core/Lists.h"
#include "support/fixtures/BoardTest.h"

namespace fk {
namespace {

class LootManagerTest : public BoardTest {
protected:
    // The bag holds each rarity as often as its weight says, so a count in it is that rarity's
    // weight.
    int InBag(BrickRarity rarity) const { return std::ranges::count(Loot().spawnableRaritiesWithProbas, rarity); }

    // An extra slot may be on offer as well. It is not a SequencerItem, so it is passed over
    // before its data are read.
    bool IsOffered(const std::string& id) const {
        return std::ranges::any_of(player.Offer(), [&](const Ref<Draggable>& piece) {
            return piece.As<SequencerItem>() && piece.As<SequencerItem>()->Data()->id == id;
        });
    }

    // An extra slot takes the third place in the offer. Fewer than three pieces make this throw.
    bool EndsWithExtraSlot() const { return player.Offer().at(2).As<ExtraSlot>(); }

    /// Makes every cell of the largest grid usable but these.
    static void LeaveUnusable(const std::vector<Vec2i>& cells) {
        // The size is raised first, so that the cells switched on below lie inside the current
        // grid.
        Grid().CurrentWidth = Grid().MaxWidth;
        Grid().CurrentHeight = Grid().MaxHeight;
        for (const Ref<GridSlot>& slot : Grid().Slots()) {
            slot->SetVisible(true, /*instant=*/true);
            slot->SetActive(!Contains(cells, Vec2i(slot->PosX, slot->PosY)), /*instant=*/true);
        }
    }
};

TEST_F(LootManagerTest, TheOddsAreRoundedWeightsOfTheRaritiesOwnedAndMoveWithTheWaves) {
    Open([](GameData& data) {
        BricksSettings& bricks = data.settings.bricksSettings;
        data.Item("dot").Rarity = BrickRarity::Rare;
        data.Item("bar").Rarity = BrickRarity::Legendary;
        bricks.availableItemsAtStart = {&data.Item("pair"), &data.Item("dot"), &data.Item("bar")};
        bricks.raritiesData = {{BrickRarity::Common, 60, 20},
                               {BrickRarity::Uncommon, 30, 30},
                               {BrickRarity::Rare, 9.5f, 9.5f},
                               {BrickRarity::Legendary, 0.5f, 9.5f}};
    });
    // Of the four weights only three count, as no Uncommon brick is owned. A half goes to the even
    // number: 9.5 becomes 10 and 0.5 becomes 0.
    EXPECT_EQ(InBag(BrickRarity::Common), 60);
    EXPECT_EQ(InBag(BrickRarity::Uncommon), 0);
    EXPECT_EQ(InBag(BrickRarity::Rare), 10);
    EXPECT_EQ(InBag(BrickRarity::Legendary), 0);

    StartWave();
    ClearWave();
    ASSERT_TRUE(player.WaitForShop());
    // One wave later the weights are halfway between their two values: 60 and 20 give 40, 0.5 and
    // 9.5 give 5.
    EXPECT_EQ(InBag(BrickRarity::Common), 40);
    EXPECT_EQ(InBag(BrickRarity::Legendary), 5);
}

TEST_F(LootManagerTest, OnlyOffersBeforeTheFirstWaveAlwaysHoldASummon) {
    Open([](GameData& data) {
        auto& pool = data.settings.bricksSettings.availableItemsAtStart;
        pool.insert(pool.end(), {&data.Item("dot"), &data.Item("bar"), &data.Item("tower")});
    });
    // Counts the offers among 30 that lack the pair, the one brick in this pool that summons.
    const auto offersWithoutSummon = [this] {
        int count = 0;
        for (int i = 0; i < 30; ++i) {
            Loot().Reroll(/*isReroll=*/false);
            count += !IsOffered("pair");
        }
        return count;
    };
    EXPECT_EQ(offersWithoutSummon(), 0);
    Field().waveIndex = 1;
    EXPECT_GT(offersWithoutSummon(), 0);
}

TEST_F(LootManagerTest, ADrawThatCannotSucceedSaysSoAndEnds) {
    Open();
    // Leaves no brick that summons, though the shop is still before its first wave. The guarantee
    // cannot be kept, so one error is logged and the offer is filled with what there is.
    Loot().unlockedItems = {&game.Data().Item("dot")};
    Loot().Reroll(/*isReroll=*/false);
    EXPECT_EQ(errors.Take("No summon brick"), 1);
    EXPECT_TRUE(IsOffered("dot"));

    Loot().unlockedItems.clear();
    // The bag was built from the items owned before, so it has to be rebuilt once they are gone.
    Loot().RecalculateSpawnRarities();
    Loot().Reroll(/*isReroll=*/false);
    EXPECT_EQ(errors.Take("No brick can be drawn"), 1);
    EXPECT_TRUE(player.Offer().empty());
}

TEST_F(LootManagerTest, AnExtraSlotComesWithARerollAndOnlyWhileTheGridCanGrow) {
    // A chance above 1 makes the extra slot certain, so its absence below can only come from the
    // rules.
    Open([](GameData& data) { data.settings.chanceToGetExtraSlot = 2; });
    EXPECT_FALSE(EndsWithExtraSlot());
    ASSERT_TRUE(player.Reroll());
    EXPECT_TRUE(EndsWithExtraSlot());

    // Buys every cell at once without paying, which leaves the grid no room to grow. The piece is
    // then taken from the row by hand, as no drop did it.
    Grid().PlaceSlot(*player.Offer()[2].As<ExtraSlot>(), Grid().Slots());
    Loot().RemoveItemFromLoot(*player.Offer()[2]);
    ASSERT_TRUE(player.Reroll());
    EXPECT_FALSE(EndsWithExtraSlot());
    // The first reroll costs 10 and the second 20.
    EXPECT_EQ(player.Coins(), 100 - 10 - 20);
}

TEST_F(LootManagerTest, AnExtraSlotTooLargeForTheCellsLeftBecomesOneCellFromTheSameDraw) {
    // Every extra slot is drawn with two cells.
    Open([](GameData& data) {
        data.settings.chanceToGetExtraSlot = 2;
        data.settings.chanceToGetDoubleExtraSlot = 1;
        auto& pool = data.settings.bricksSettings.availableItemsAtStart;
        pool.insert(pool.end(), {&data.Item("dot"), &data.Item("bar"), &data.Item("tower")});
    });
    // A copy of the dice as they stand. Putting it back before each reroll makes both cases draw
    // the same numbers.
    const Random seed = dice;
    struct Case {
        std::vector<Vec2i> unusable;
        int cells;
        Vec2i place;
    };
    std::vector<std::vector<const ItemData*>> offeredBricks;
    std::vector<float> nextDraws;
    // With only (6, 3) left, two cells cannot fit and the slot shrinks to one. The second case
    // leaves a block of two by two, where a double slot fits from (5, 3) whether it lies or
    // stands.
    for (const auto& [unusable, cells, place] :
         {Case{{{6, 3}}, 1, {6, 3}}, Case{{{5, 2}, {6, 2}, {5, 3}, {6, 3}}, 2, {5, 3}}}) {
        SCOPED_TRACE(unusable.size());
        LeaveUnusable(unusable);
        dice = seed;
        Loot().Reroll(/*isReroll=*/true);
        // Equal next values show that both rerolls used up the same number of draws. It is read
        // before the step, as a frame may draw too.
        nextDraws.push_back(dice.Value());
        game.Step();

        const std::vector<Ref<Draggable>> offer = player.Offer();
        ASSERT_EQ(offer.size(), 3u);
        offeredBricks.push_back({offer[0].As<SequencerItem>()->Data(), offer[1].As<SequencerItem>()->Data()});
        ExtraSlot& extraSlot = *offer[2].As<ExtraSlot>();
        EXPECT_EQ(std::ssize(extraSlot.SlotsTakenPositions()), cells);
        EXPECT_TRUE(player.Place(extraSlot, place));
        // Every cell of the slot must have become usable: 1 - 1 leaves 0, 4 - 2 leaves 2.
        EXPECT_EQ(std::ranges::count_if(Grid().Slots(), [](const auto& slot) { return !slot->IsUsable(); }),
                  std::ssize(unusable) - cells);
        SetCoins(100);
    }
    EXPECT_EQ(offeredBricks[0], offeredBricks[1]);
    EXPECT_EQ(nextDraws[0], nextDraws[1]);
}

TEST_F(LootManagerTest, APriceTagFollowsThePurse) {
    Open();
    const WorldText& price = *game.Find<ItemPriceTag>().priceText;
    EXPECT_EQ(price.text, R"(20<sprite name="Ingame">)");
    // One coin short of the price of 20. The tag has to change with the purse alone, without a new
    // offer.
    SetCoins(19);
    EXPECT_EQ(price.color, game.Data().colors.priceTooExpensiveColor);
    SetCoins(20);
    EXPECT_EQ(price.color, Color::white);
}

TEST_F(LootManagerTest, SellingPaysByLevelAndGivesTheShopBack) {
    Open();
    // A sale returns half of what went into the brick. Each merge doubles that: 20, 40 and 80
    // coins' worth sell for 10, 20 and 40.
    for (const auto& [merges, resale] : {std::pair(0, 10), {1, 20}, {2, 40}}) {
        const auto dot = Gift("dot", {2, 1}, merges);
        // An empty purse does not keep a brick of the grid from being picked up, as it is already
        // paid for.
        SetCoins(0);
        ASSERT_TRUE(player.PickUp(*dot));
        EXPECT_TRUE(IsTextShown(fmt::format("Sell for {} ", resale)));
        EXPECT_FALSE(IsTextShown("Fight!"));
        player.HoldOver(*Loot().sellingZone);
        player.Drop();

        EXPECT_FALSE(dot);
        EXPECT_EQ(player.Coins(), resale);
        EXPECT_TRUE(player.Bricks().empty());
        EXPECT_TRUE(IsTextShown("Fight!"));
    }
}

TEST_F(LootManagerTest, ABrickDroppedAtTheVeryBottomOfTheScreenIsSold) {
    Open();
    ASSERT_TRUE(player.PickUp(*Gift("dot", {0, 0})));
    // One pixel above the edge, so the selling zone has to reach all the way down.
    player.HoldOver(ScreenPoint(screenSize.x / 2, 1));
    player.Drop();
    EXPECT_EQ(player.Coins(), 110);
}

// Merging within the row pays for both dots, 100 - 40 = 60, but leaves the result among the
// offered pieces. When the offer goes, that brick is sold for 20, which makes 80, while the bar
// that was never bought brings nothing.
TEST_F(LootManagerTest, ABoughtBrickLeftInTheRowIsSoldOnceWhenTheOfferGoes) {
    Open();
    const auto offer = Offer({"dot", "dot", "bar"});
    ASSERT_TRUE(player.Merge(*offer[0], *offer[1]));
    EXPECT_FALSE(player.Sell(*offer[1])) << "The zone rises only for a brick of the grid";
    EXPECT_EQ(player.Coins(), 60);

    ASSERT_TRUE(player.Fight());
    game.RunFor(2);
    EXPECT_EQ(player.Coins(), 80);
    EXPECT_FALSE(offer[1] || offer[2]);
}

TEST_F(LootManagerTest, TheDebugKeysCheatOnlyInABuildThatAsksForThem) {
#ifdef FRETKEEP_DEBUG_KEYS
    constexpr bool cheats = true;
#else
    constexpr bool cheats = false;
#endif
    Open();
    const Ref<Draggable> offered = player.Offer()[0];
    // The reference turns null if the key replaced the offer. The count checked next shows that
    // this is not booked as a reroll.
    game.PressKey('r');
    EXPECT_EQ(!offered, cheats);
    EXPECT_EQ(Loot().rerollCount, 0);

    StartWave();
    game.PressKey('n');
    Level().Lose();
    game.PressKey('g');
    // With the cheats built in, the last key adds 100 coins even after the level is lost.
    // Otherwise the purse stays at 100.
    EXPECT_EQ(player.Coins(), cheats ? 200 : 100);
}

} // namespace
} // namespace fk
