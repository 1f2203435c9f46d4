/*
 * Drives bricks and extra slots with the pointer and checks where they land, what they cost and
 * what is shown meanwhile. Tests open a board that owns 5 by 3 cells with 100 coins, hand out
 * pieces through Gift or Offer, and then press, hold and drop them through the player or the game
 * driver. The expected coins follow from a price of 20 for a small brick, 30 for a single extra
 * slot and 60 for a double one.
 */
#include "engine/draw/SpriteRenderer.h"
#include "game/board/ExtraSlot.h"
#include "support/fixtures/BoardTest.h"
#include "support/fixtures/Matchers.h"

namespace fk {
namespace {

using testing::ElementsAre;

class DraggingTest : public BoardTest {
protected:
    // Means something only after OpenWithDetails, which gives the dot this text.
    static bool DetailsOpen() { return IsTextShown("About a dot"); }

    void OpenWithDetails() {
        Open([](GameData& data) { data.Item("dot").Description = "About a dot"; });
    }

    /// Offers extra slots until one has that extent.
    ExtraSlot& OfferExtraSlot(Vec2i extent) {
        // Makes single and double slots both likely, so the loop below ends soon. An extent that
        // is never drawn would keep it going forever.
        game.Data().settings.chanceToGetDoubleExtraSlot = 0.5f;
        while (true) {
            // Empties the row, as each new slot is spawned at index 0.
            Loot().ThrowAwayCurrentLoot();
            ExtraSlot& extraSlot = Loot().SpawnExtraSlot(0);
            game.Step();
            if (Vec2i(extraSlot.width, extraSlot.height) == extent)
                return extraSlot;
        }
    }

    static int CountCells(bool (GridSlot::*test)() const) {
        return std::ranges::count_if(Grid().Slots(), [&](const auto& slot) { return (*slot.*test)(); });
    }
};

TEST_F(DraggingTest, ABrickIsPaidForOnceAndMovesForFree) {
    Open();
    const auto tower = Offer({"tower"})[0];
    ASSERT_TRUE(player.PickUp(*tower));
    player.HoldOver(Vec2i(1, 2));
    // The tower is two cells tall and held by its lower one, so holding it over (1, 2) lights (1,
    // 1) as well.
    EXPECT_EQ(Cell(1, 1).activeBackground->color, Color::green);
    player.Drop();

    EXPECT_EQ(player.Coins(), 80);
    EXPECT_TRUE(player.Offer().empty());
    EXPECT_FALSE(IsTextShown("Common"));
    // The brick's own first cell comes first. Rows count downwards, so the tower's other cell is
    // in row 1.
    EXPECT_THAT(tower->SlotsTaken, ElementsAre(&Cell(1, 2), &Cell(1, 1)));
    EXPECT_THAT(tower->WorldPositionOf({0, 0}), IsNear(Cell(1, 2).transform().Position()));
    EXPECT_NE(Cell(1, 1).activeBackground->color, Color::green);

    EXPECT_TRUE(player.Place(*tower, {1, 1}));
    EXPECT_EQ(player.Coins(), 80);
    // The tower now covers (1, 1) and (1, 0), and the cell it moved off must be free again.
    EXPECT_FALSE(Cell(1, 2).GetSlotTaken());
    EXPECT_EQ(player.Bricks().size(), 1u);
}

// Tries a brick already on the grid and one still on offer. Both must fly back to where they were,
// and the offered one must not be charged for.
TEST_F(DraggingTest, ARefusedDropChangesNothing) {
    Open();
    const auto dot = Gift("dot", {1, 0});
    const auto placed = Gift("pair", {3, 2});
    const auto offered = Offer({"bar"})[0];
    for (const Ref<SequencerItem>& brick : {placed, offered}) {
        const Vec3 home = brick->transform().Position();
        // On another brick, half on cells not yet owned, and off the grid.
        for (const Vec2i cell : {Vec2i(0, 0), Vec2i(4, 1), Vec2i(6, 3)}) {
            EXPECT_FALSE(player.Place(*brick, cell));
            EXPECT_THAT(brick->transform().Position(), IsNear(home));
        }
    }
    EXPECT_THAT(placed->SlotsTaken, ElementsAre(&Cell(3, 2), &Cell(4, 2)));
    EXPECT_THAT(player.Bricks(), ElementsAre(dot, placed));
    EXPECT_EQ(player.Coins(), 100);
}

// With the pair's middle on column 2, its halves lie at 1.5 and 2.5, right between cells. Rounding
// each half alone could give 2 and 2, or 1 and 3. Both have to go the same way, to 1 and 2 or to 2
// and 3.
TEST_F(DraggingTest, ABrickHeldOnTheLinesBetweenCellsCoversCellsSideBySide) {
    Open();
    const auto pair = Offer({"pair"})[0];
    ASSERT_TRUE(player.PickUp(*pair));
    // Its middle is on a cell's, give or take the last digits of a float.
    for (const int column : {1, 2, 3}) {
        for (float error = -1e-6f; error < 1e-6f; error += 5e-8f) {
            // Sets the position directly, since a pointer could not hit such small offsets. The
            // pair must have been picked up, because the grid checks whichever piece is being
            // held.
            pair->transform().SetPosition(Cell(column, 1).transform().Position() + worldRight * error);
            const SlotList cells = Grid().CheckCurrentDraggableOnMousePosCanBePlaced().slotsBeneath;
            ASSERT_EQ(cells.at(1)->PosX, cells.at(0)->PosX + 1) << "Column " << column << ", off by " << error;
        }
    }
}

TEST_F(DraggingTest, ABrickInTheWayShowsRedUntilTheHeldOneLeaves) {
    Open();
    const auto dot = Gift("dot", {1, 0});
    ASSERT_TRUE(player.PickUp(*Offer({"pair"})[0]));
    // The pair covers (0, 0) and (1, 0), and the dot is on the second. One row down it covers
    // neither, so the dot must lose its red.
    player.HoldOver(Vec2i(0, 0));
    EXPECT_EQ(dot->itemIcon->color, Color::red);
    EXPECT_EQ(Cell(0, 0).activeBackground->color, Color::red);
    player.HoldOver(Vec2i(0, 1));
    EXPECT_EQ(dot->itemIcon->color, Color::white);
}

TEST_F(DraggingTest, AHeldBrickRidesAboveTheBoardEvenRightOverItsTwin) {
    Open();
    const auto twin = Gift("dot", {1, 1});
    const auto held = Offer({"dot"})[0];
    ASSERT_TRUE(player.PickUp(*held));
    player.HoldOver(Vec2i(1, 1));
    ASSERT_NE(twin->itemIcon->color, Color::white) << "The merge is not offered";
    // Screen height grows upwards. Without the lift, the held brick would hide the twin and the
    // colour that offers the merge.
    EXPECT_GT(ScreenPoint::OfWorld(held->itemIcon->transform().Position()).y,
              ScreenPoint::OfWorld(twin->itemIcon->transform().Position()).y + 10);
    player.Drop();
    EXPECT_EQ(twin->level, 1);
}

// The held bar's cells end up over columns 4, 5 and 6 of the top row: the twin's last cell, the
// cell not bought, and one outside the grid. The overlap with the twin must not count as a merge.
TEST_F(DraggingTest, ATwinUnderTheFirstCellDoesNotForgiveACellNotBoughtAfterIt) {
    Open();
    const auto twin = Gift("bar", {2, 0});
    // Widens the grid, and leaves the new column's top cell shown but not bought.
    ASSERT_TRUE(player.Place(OfferExtraSlot({1, 1}), {5, 1}));
    const auto held = Offer({"bar"})[0];
    // Held by its last cell, which hangs off the grid, with its first on the twin's last.
    game.Press(ScreenPoint::OfWorld(held->WorldPositionOf({2, 0})));
    // Held longer than a tap, so that the press becomes a drag.
    game.RunFor(0.25f);
    // The target lies one column past the widened grid, so its place is worked out from the
    // distance between two columns.
    const Vec3 step = Cell(5, 0).transform().Position() - Cell(4, 0).transform().Position();
    // The feedback of every frame held there must find no twin to price, and log no error.
    player.HoldOver(ScreenPoint::OfWorld(Cell(5, 0).transform().Position() + step));
    player.Drop();
    EXPECT_EQ(twin->level, 0);
    EXPECT_EQ(player.Offer().size(), 1u);
}

// Neither dot has been paid for, so merging them costs 20 twice. With 39 coins one can be picked
// up but not merged, and both stay on offer for the second round. With 40 the merge goes through
// and leaves 0.
TEST_F(DraggingTest, ATwinInTheLootThatTheCoinsCannotMergeShowsRedAndStaysApart) {
    Open();
    const auto offer = Offer({"dot", "dot"});
    for (const auto& [coins, merges] : {std::pair(39, false), std::pair(40, true)}) {
        SetCoins(coins);
        ASSERT_TRUE(player.PickUp(*offer[0]));
        player.HoldOver(*offer[1]);
        EXPECT_EQ(offer[1]->itemIcon->color == Color::red, !merges) << coins << " coins";
        EXPECT_EQ(offer[0]->itemIcon->color == Color::white, !merges) << coins << " coins";
        player.Drop();
        EXPECT_EQ(offer[1]->level, merges ? 1 : 0) << coins << " coins";
    }
    EXPECT_EQ(player.Coins(), 0);
}

// Exactly the price is enough: 19 coins fail, 20 succeed.
TEST_F(DraggingTest, WhatThePlayerCannotAffordCannotBePickedUp) {
    Open();
    const auto dot = Offer({"dot"})[0];
    SetCoins(19);
    EXPECT_FALSE(player.PickUp(*dot));
    SetCoins(20);
    EXPECT_TRUE(player.PickUp(*dot));
}

TEST_F(DraggingTest, ABrickCaughtOnItsWayHomeStillKnowsWhereHomeIs) {
    Open();
    const auto bar = Offer({"bar"})[0];
    const Vec3 home = bar->transform().Position();
    ASSERT_TRUE(player.PickUp(*bar));
    player.HoldOver(ScreenPoint::OfWorld(home + worldRight));
    game.Release();
    // Caught again right after the release, away from its place. If the second pick-up took the
    // current position for home, the final drop would leave the bar there.
    ASSERT_TRUE(player.PickUp(*bar));
    player.Drop();
    EXPECT_THAT(bar->transform().Position(), IsNear(home));
}

TEST_F(DraggingTest, OnlyAQuickStillPressIsATap) {
    OpenWithDetails();
    const auto dot = Gift("dot", {0, 0});
    game.Press(*dot);
    // Too long for a tap, while the 0.15 of the next test still counts as one. The limit lies
    // between the two.
    game.RunFor(0.2f);
    game.Release();
    game.RunFor(1);
    EXPECT_FALSE(DetailsOpen());

    // Right after a long drag.
    ASSERT_TRUE(player.Place(*dot, {4, 2}));
    game.Tap(*dot);
    game.RunFor(1);
    EXPECT_TRUE(DetailsOpen());
    EXPECT_EQ(Cell(4, 2).Occupant(), dot.Get());

    EXPECT_FALSE(player.PickUp(*dot)) << "The popup is in the way";
}

TEST_F(DraggingTest, AnUnhurriedMouseClickIsATap) {
    OpenWithDetails();
    game.Press(*Offer({"dot"})[0]);
    game.RunFor(0.15f);
    game.Release();
    game.RunFor(1);
    EXPECT_TRUE(DetailsOpen());
}

TEST_F(DraggingTest, DuringAWaveAPressShowsDetailsAndMovesNothing) {
    OpenWithDetails();
    const auto dot = Gift("dot", {0, 0});
    StartWave();
    // The press is refused as a drag but still counts as a press, and that is what opens the
    // details.
    EXPECT_FALSE(player.PickUp(*dot));
    game.RunFor(1);
    EXPECT_TRUE(DetailsOpen());
}

TEST_F(DraggingTest, ASingleExtraSlotMayGoWhereverItTouchesTheGrid) {
    Open();
    const auto dot = Gift("dot", {0, 0});
    const Ref<ExtraSlot> extraSlot = OfferExtraSlot({1, 1});
    ASSERT_TRUE(player.PickUp(*extraSlot));
    // While the slot is held, one more column and one more row are shown: 24 cells instead of 15.
    EXPECT_EQ(CountCells(&GridSlot::visible), 6 * 4);
    // Dotted are the 3 cells beside the grid and the 5 along its other open side. The corner (5,
    // 3) touches the grid only at a point and is left out, so the drop there is refused for free.
    EXPECT_EQ(CountCells(&GridSlot::dotted), 5 + 3);
    player.HoldOver(Vec2i(5, 3));
    player.Drop();
    EXPECT_EQ(CountCells(&GridSlot::visible), 5 * 3);
    EXPECT_EQ(player.Coins(), 100);

    ASSERT_TRUE(player.Place(*extraSlot, {5, 1}));
    EXPECT_EQ(player.Coins(), 70);
    EXPECT_EQ(Vec2i(Grid().CurrentWidth, Grid().CurrentHeight), Vec2i(6, 3));
    // The grid has grown by a column, and the dot has to stay with its cell wherever that is now
    // drawn.
    EXPECT_THAT(dot->transform().Position(), IsNear(Cell(0, 0).transform().Position()));
    // Column 5 is part of the grid now, but only its cell (5, 1) was bought.
    EXPECT_FALSE(player.Place(*dot, {5, 0}));
    EXPECT_TRUE(player.Place(*dot, {5, 1}));
}

TEST_F(DraggingTest, ADoubleExtraSlotLandsOnTheCellsItIsShownOver) {
    const struct { Vec2i extent, first, second; } cases[] = {{{2, 1}, {5, 1}, {6, 1}}, {{1, 2}, {5, 2}, {5, 1}}};
    // Anywhere within a cell has to do.
    for (const float miss : {-0.4f, 0.4f}) {
        for (const auto& [extent, first, second] : cases) {
            Open();
            ExtraSlot& extraSlot = OfferExtraSlot(extent);
            game.Press(*extraSlot.slotSprite);
            game.RunFor(0.3f);
            game.MoveTo(ScreenPoint::OfWorld(Grid().SlotAt(first)->transform().Position() + Vec3(miss, miss, 0)));
            player.Drop();
            EXPECT_TRUE(Grid().SlotAt(first)->IsUsable() && Grid().SlotAt(second)->IsUsable());
            // The 15 cells owned at the start and the 2 just bought.
            EXPECT_EQ(CountCells(&GridSlot::IsUsable), 17);
            EXPECT_EQ(player.Coins(), 40);
        }
    }
}

TEST_F(DraggingTest, ANewOfferOrAWaveTakesTheHeldPieceOutOfTheHand) {
    Open();
    const auto dot = Gift("dot", {0, 0});
    ASSERT_TRUE(player.PickUp(OfferExtraSlot({1, 1})));
    Loot().Reroll(/*isReroll=*/false);
    player.Drop();
    // The slot went with the old offer, so the drop buys nothing and the cells shown as possible
    // places are hidden again.
    EXPECT_EQ(CountCells(&GridSlot::visible), 5 * 3);

    ASSERT_TRUE(player.PickUp(*dot));
    player.HoldOver(Vec2i(3, 1));
    // Starts the wave in the middle of a drag. The dot must return to its cell, and the later drop
    // must neither move it nor bring back the selling zone or the shop.
    Level().StartNextWave();
    player.Drop();
    EXPECT_EQ(Cell(0, 0).Occupant(), dot.Get());
    EXPECT_THAT(dot->transform().Position(), IsNear(Cell(0, 0).transform().Position()));
    EXPECT_FALSE(Loot().SellingZoneShown);
    EXPECT_FALSE(IsTextShown("Fight!"));
}

} // namespace
} // namespace fk
