/*
 * Plays a loot phase as a chain of single moves, each of which starts the search again because it
 * changes the coins, the offer or the board. `Shopper` sells and merges first, then buys from its
 * wish list, and only then adds a slot, makes room or rerolls. What it wants follows from `Need`,
 * which weighs a brick's role against the frets already on the grid, and `Appeal`, which scales
 * that by price and upgrades. `PlainShopper` merely buys the cheapest brick that fits. Both count
 * their moves in the caller's record.
 */
#include "players/Shopper.h"

#include "game/board/BoardAccess.h"
#include "game/board/ExtraSlot.h"
#include "game/board/GridSlot.h"
#include "game/board/LootManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/data/GameSettings.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "players/RunRecord.h"

namespace fk {
namespace {

/// The life below which a curse frightens the player and healing appeals.
constexpr int lowLife = 30;

int Life() {
    return battle::Field().playerHP;
}

int WavesLeft() {
    return R::get->game->wavesToWin() - battle::Field().waveIndex;
}

int FretsOf(Role role) {
    return CountFrets([role](const ItemData& brick) { return RoleOf(brick) == role; });
}

int CountFreeCells() {
    return static_cast<int>(std::ranges::count_if(
        board::Grid().Slots(), [](const auto& slot) { return slot->IsUsable() && !slot->Occupant(); }));
}

/// Whether the one's place would hold the other.
bool Covers(const ItemData& placed, const ItemData& brick) {
    // Compares width and height as they stand, without turning either brick.
    return placed.GetItemWidth() >= brick.GetItemWidth() && placed.GetItemHeight() >= brick.GetItemHeight();
}

// A brick with a price of 3 at level 2 is worth 9, as it stands for three frets.
int Worth(const SequencerItem& brick) {
    return brick.Price() * (brick.level + 1);
}

} // namespace

// A brick counts for its level plus one. An empty test lets all of them through.
int CountFrets(const std::function<bool(const ItemData&)>& test) {
    int frets = 0;
    for (const Ref<SequencerItem>& brick : board::Grid().CurrentItems)
        if (!test || test(*brick->Data()))
            frets += brick->level + 1;
    return frets;
}

int CountUsableCells() {
    return static_cast<int>(
        std::ranges::count_if(board::Grid().Slots(), [](const auto& slot) { return slot->IsUsable(); }));
}

void Shopper::Shop() {
    ++record.lootPhases;
    // Asked before the first move, while the offer and the coins are untouched.
    record.lootPhasesWithAChoice += HasAChoice();
    while (MakeOneMove()) {
    }
    // Overwritten in each loot phase, so the record ends up with the board that went into the last
    // wave.
    record.frets = CountFrets();
    record.cells = CountUsableCells();
}

bool Shopper::MakeOneMove() {
    // Merging at level 0 comes before buying, as it frees cells for what is bought next.
    if (SellWhatHasHadItsDay() || MergeOnBoard(0))
        return true;
    const std::vector<Ref<SequencerItem>> wishes = WishList();
    for (const Ref<SequencerItem>& brick : wishes)
        if (Buy(*brick))
            return true;
    return BuySlot() || (!wishes.empty() && MakeRoomFor(*wishes.front())) || Reroll();
}

bool Shopper::SellWhatHasHadItsDay() {
    if (!taste.IsOrdinary())
        return false;
    for (const Ref<SequencerItem>& brick : board.Bricks()) {
        const ItemData& data = *brick->Data();
        // In the last wave, income has no later loot phase to be spent in. Cursed bricks go when
        // life falls below 30.
        const bool isSpent = RoleOf(data) == Role::Income && WavesLeft() == 1;
        if ((isSpent || (data.cursed && Life() < lowLife)) && board.Sell(*brick)) {
            ++record.sales;
            return true;
        }
    }
    return false;
}

bool Shopper::MergeOnBoard(int level) {
    for (const Ref<SequencerItem>& brick : board.Bricks()) {
        const Ref<SequencerItem> twin = brick->level == level ? board.FindTwin(*brick) : nullptr;
        if (twin && board.Merge(*twin, *brick)) {
            ++record.merges;
            return true;
        }
    }
    return false;
}

bool Shopper::Buy(SequencerItem& brick) {
    // A twin takes the new brick in without a free cell, so it is tried first. This counts as both
    // a merge and a purchase.
    if (const Ref<SequencerItem> twin = board.FindTwin(brick)) {
        if (!board.Merge(brick, *twin))
            return false;
        ++record.merges;
    } else if (const std::optional<Vec2i> cell = board.FindPlace(brick); !cell || !board.Place(brick, *cell)) {
        return false;
    }
    ++record.purchases;
    return true;
}

bool Shopper::BuySlot() {
    constexpr int roomy = 5;
    for (const Ref<Draggable>& piece : board.Offer()) {
        if (!dynamic_cast<ExtraSlot*>(piece.Get()) || piece->Price() > board.Coins() || CountFreeCells() >= roomy)
            continue;
        // The playhead takes longer over a wider grid, so a new column is the last resort.
        const std::vector<Vec2i> places = board.FindPlaces(*piece);
        // Picks the place that leaves the grid narrowest. On a grid 6 wide, a piece reaching one
        // column past its origin leaves 6 from x = 3 but makes it 8 from x = 6.
        const auto cell = std::ranges::min_element(places, {}, [&](Vec2i origin) {
            return std::max(origin.x + piece->SlotsTakenPositions().back().x + 1, board::Grid().CurrentWidth);
        });
        // A place beyond the present width is taken only when one free cell or none is left.
        if (cell == places.end() || (cell->x >= board::Grid().CurrentWidth && CountFreeCells() > 1))
            continue;
        if (board.Place(*piece, *cell)) {
            ++record.purchases;
            return true;
        }
    }
    return false;
}

bool Shopper::MakeRoomFor(const SequencerItem& brick) {
    // Higher merges cost frets, so they wait until room is short.
    for (int level = 1; level < R::get->GS->maxMergeLevel; ++level)
        if (MergeOnBoard(level))
            return true;

    Ref<SequencerItem> least;
    // The first comparison is with the wanted brick, so only something worth less than it can go.
    // For a wish worth 10, a placed brick worth 9 qualifies if it is at least as wide and as high.
    // The wish itself is bought in a later move.
    for (const Ref<SequencerItem>& placed : board.Bricks())
        if (Covers(*placed->Data(), *brick.Data()) && Worth(*placed) < Worth(least ? *least : brick))
            least = placed;
    if (!least || !board.Sell(*least))
        return false;
    ++record.sales;
    return true;
}

bool Shopper::Reroll() {
    int cheapest = std::numeric_limits<int>::max();
    for (const ItemData* brick : board::Loot().unlockedItems)
        if (taste.Allows(*brick))
            cheapest = std::min(cheapest, brick->Price);

    // Dear rerolls are for when the coins have no later use.
    const int price = battle::Hud().GetRerollPrice();
    // What is left has to pay for the cheapest brick allowed, and before the last wave also for
    // two more rerolls. With 5 coins and a price of 2, the spare 3 is short of 4, so the player
    // holds back until the last wave. If the taste allows nothing, `cheapest` keeps its huge start
    // value and there is no reroll.
    const int spare = board.Coins() - price;
    if (spare < cheapest || (spare < 2 * price && WavesLeft() > 1) || !board.Reroll())
        return false;
    ++record.rerolls;
    return true;
}

bool Shopper::HasAChoice() const {
    return std::ranges::any_of(board.Offer(), [this](const Ref<Draggable>& piece) {
        const auto* brick = dynamic_cast<const SequencerItem*>(piece.Get());
        // A brick with a twin needs no cell. Taste plays no part here.
        return piece->Price() <= board.Coins() && (board.FindPlace(*piece) || (brick && board.FindTwin(*brick)));
    });
}

std::vector<Ref<SequencerItem>> Shopper::WishList() const {
    std::vector<Ref<SequencerItem>> wishes;
    for (const Ref<Draggable>& piece : board.Offer()) {
        auto* brick = dynamic_cast<SequencerItem*>(piece.Get());
        if (brick && brick->Price() <= board.Coins() && Appeal(*brick) > 0)
            wishes.emplace_back(*brick);
    }
    // The sort is stable, so bricks of equal appeal stay in the order of the offer.
    std::ranges::stable_sort(wishes, std::greater(), [this](const auto& brick) { return Appeal(*brick); });
    return wishes;
}

float Shopper::Appeal(const SequencerItem& brick) const {
    constexpr float twinBonus = 1.5f;
    constexpr float bonusPerTrackLevel = 0.1f;
    const ItemData& data = *brick.Data();
    // A narrow taste ignores the state of the board: a brick it allows has a need of 1, another 0.
    const float need = taste.IsOrdinary() ? Need(data) : taste.Allows(data);
    // A need of 2, a price of 10, a twin and track level 3 make 2 * 10 * 1.5 * 1.3 = 39.
    return need * data.Price * (board.FindTwin(brick) ? twinBonus : 1) *
           (1 + bonusPerTrackLevel * data.GetCurrentUpgradeLevel());
}

float Shopper::Need(const ItemData& brick) const {
    constexpr int comfortableLife = 2 * lowLife;
    constexpr int troopsPerHelper = 4;
    constexpr int wavesToPayOff = 4;
    const int troops = FretsOf(Role::Troop);
    const auto isCursed = [](const ItemData& other) { return other.cursed; };
    // A curse is refused below a life of 60, or while another cursed brick is on the grid.
    if (brick.cursed && (Life() < comfortableLife || CountFrets(isCursed) > 0))
        return 0;
    switch (RoleOf(brick)) {
    // Troops count double while they hold half the frets or fewer, which includes an empty board.
    // The cases below yield 1 or 0 from their conditions.
    case Role::Troop: return 2 * troops <= CountFrets() ? 2 : 1;
    case Role::Weapon: return FretsOf(Role::Weapon) <= troops && troops > 0;
    // The first helper fret needs 4 troop frets, the second needs 8.
    case Role::Support: return (FretsOf(Role::Support) + 1) * troopsPerHelper <= troops;
    case Role::Healing: return troops >= 2 && FretsOf(Role::Healing) < (Life() < lowLife ? 2 : 1);
    case Role::Income: return troops >= 2 && FretsOf(Role::Income) < 2 && WavesLeft() >= wavesToPayOff;
    }
    return 0;
}

void PlainShopper::Shop() {
    ++record.lootPhases;
    record.lootPhasesWithAChoice += !Affordable().empty();
    while (BuyCheapest()) {
    }
    record.frets = CountFrets();
    record.cells = CountUsableCells();
}

std::vector<Ref<SequencerItem>> PlainShopper::Affordable() const {
    std::vector<Ref<SequencerItem>> bricks;
    for (const Ref<Draggable>& piece : board.Offer()) {
        auto* brick = dynamic_cast<SequencerItem*>(piece.Get());
        if (brick && brick->Price() <= board.Coins() && board.FindPlace(*brick))
            bricks.emplace_back(*brick);
    }
    std::ranges::stable_sort(bricks, {}, [](const auto& brick) { return brick->Price(); });
    return bricks;
}

bool PlainShopper::BuyCheapest() {
    for (const Ref<SequencerItem>& brick : Affordable()) {
        // `Affordable` kept only bricks with a place, and nothing has been placed since it looked,
        // so the optional holds a cell here.
        if (board.Place(*brick, *board.FindPlace(*brick))) {
            ++record.purchases;
            return true;
        }
    }
    return false;
}

} // namespace fk
