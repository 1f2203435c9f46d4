/*
 * Makes the offer of a loot phase, slides it in and out of view, and sells pieces. Reroll throws
 * the old offer away, draws bricks by weighted rarity and gives each spawned piece a price tag.
 * availableItems and priceTags are filled together by AddToOffer and emptied together, so a piece
 * that leaves the offer should go through RemoveItemFromLoot. The row and the selling zone move
 * relative to the resting heights stored in Init.
 */
#include "game/board/LootManager.h"

#include "engine/core/Random.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAccess.h"
#include "game/board/Controller.h"
#include "game/board/ExtraSlot.h"
#include "game/board/ItemPriceTag.h"
#include "game/board/SequencerItem.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/Lists.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/U.h"
#include "game/data/EnumNames.h"
#include "game/data/GameSettings.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/screens/MenuIngame.h"

#include <fmt/core.h>

namespace fk {

namespace {

constexpr float rowDropInWave = 4;
constexpr float rowDropWhileSelling = 20;
constexpr float sellingZoneRise = 6.5f;

int WaveIndex() {
    return battle::Field().waveIndex;
}

bool IsSummon(const ItemData* item) {
    return item->actionType == ItemActionType::Summon;
}

std::optional<RaycastHit> UnderPointer(LayerMask mask) {
    return physics::Raycast(R::get->mainCamera->ScreenPointToRay(input::PointerPosition()), mask);
}

void SlideTo(const GameObject& object, float y) {
    // The old slide is dropped where it stands, so reversing direction midway does not make the
    // object jump.
    tween::Kill(object.transform());
    tween::LocalMoveY(object.transform(), y, 0.2f).Eased(Ease::OutCubic);
}

std::vector<Vec2i> DrawExtraSlotShape() {
    // One roll settles both size and direction. With a chance of 0.2, a roll below 0.1 gives a
    // horizontal pair, one from 0.1 up to 0.2 a vertical pair, and the rest a single cell.
    const float draw = dice.Value();
    const float doubleChance = R::get->GS->chanceToGetDoubleExtraSlot;
    if (draw < doubleChance / 2)
        return {Vec2i(0, 0), Vec2i(1, 0)};
    if (draw < doubleChance)
        return {Vec2i(0, 0), Vec2i(0, 1)};
    return {Vec2i(0, 0)};
}

/// A drawn shape that could never be placed becomes a single cell. The draw comes first all the same, so that a seed
/// plays as it always did wherever the shape fits.
std::vector<Vec2i> ExtraSlotShape() {
    std::vector<Vec2i> shape = DrawExtraSlotShape();
    if (shape.size() > 1 && !board::Grid().FitsOnUnusableCells(shape))
        return {Vec2i(0, 0)};
    return shape;
}

} // namespace

void LootManager::Init() {
    rerollCount = 0;
    // These heights serve as the resting positions, so they have to be read before anything
    // slides. Measuring each slide from them keeps repeated moves from adding up.
    sellingZoneBaseYPos = sellingZone->transform().LocalPosition().y;
    lootBaseYPos = lootParent->transform().LocalPosition().y;
    priceTagsBaseYPos = priceTagsParent->transform().LocalPosition().y;
    lootPlacesBaseYPos = lootPlaces->transform().LocalPosition().y;
    unlockedItems = R::get->progressTrackManager->GetUnlockedItemDatas();
    // Needs unlockedItems, because a rarity without an unlocked item is left out.
    RecalculateSpawnRarities();
}

void LootManager::RecalculateSpawnRarities() {
    spawnableRaritiesWithProbas.clear();
    for (const BrickRarity rarity : EnumValues<BrickRarity>()) {
        // A rarity is listed once per rounded percent, so an even pick from the list is a weighted
        // one: 70 and 30 give 100 entries, 30 of them the second rarity. A share that rounds to 0
        // adds nothing.
        const int weight = RoundToInt(GetCurrentProbaForRarity(rarity));
        if (weight > 0 && std::ranges::count(unlockedItems, rarity, &ItemData::Rarity) > 0)
            spawnableRaritiesWithProbas.insert(spawnableRaritiesWithProbas.end(), weight, rarity);
    }
}

float LootManager::GetCurrentProbaForRarity(BrickRarity rarity) const {
    const int lastWave = R::get->game->wavesToWin() - 1;
    // Runs from 0 at the first wave to 1 at the last: in a level of 5 waves, index 2 gives 0.5. A
    // level with a single wave stays at 0 instead of dividing by zero.
    const float progress = lastWave > 0 ? static_cast<float>(WaveIndex()) / static_cast<float>(lastWave) : 0;
    return R::get->GS->bricksSettings.GetRaritySpawnPercent(rarity, progress);
}

const ItemData* LootManager::GetRandomUnlockedItemOfRarity(BrickRarity rarity) const {
    std::vector<const ItemData*> matching = unlockedItems;
    std::erase_if(matching, [rarity](const ItemData* item) { return item->Rarity != rarity; });
    if (!matching.empty())
        return dice.Pick(matching);

    OrvaneLogger::LogError(fmt::format("No item of rarity {} found. Returning random.", ToString(rarity)),
                           LogCategory::Battle);
    // Null comes back only when nothing at all is unlocked.
    return unlockedItems.empty() ? nullptr : dice.Pick(unlockedItems);
}

void LootManager::Reroll(bool isReroll) {
    ThrowAwayCurrentLoot();
    if (isReroll)
        ++rerollCount;

    // Rolled before the bricks are drawn. Swapping the two would change what a given seed offers.
    const bool withExtraSlot = DrawsExtraSlot(isReroll);
    const std::vector<const ItemData*> bricks = DrawOffer();
    for (int place = 0; place < std::ssize(bricks); ++place) {
        if (withExtraSlot && place == lootCount - 1)
            SpawnExtraSlot(PlaceX(place));
        else
            SpawnNewItem(PlaceX(place), bricks[place]);
    }
}

bool LootManager::DrawsExtraSlot(bool isReroll) const {
    // The opening offer of a level never holds an extra slot, though a reroll in the first wave
    // can. The search for space on the grid comes last, so it runs only after a lucky roll.
    return (WaveIndex() > 0 || isReroll) && dice.Value() < R::get->GS->chanceToGetExtraSlot &&
           board::Grid().HasSpaceForExtraSlot();
}

std::vector<const ItemData*> LootManager::DrawOffer() const {
    // Picking from an empty list has no answer, so the offer stays empty instead and Reroll spawns
    // nothing.
    if (spawnableRaritiesWithProbas.empty() || lootCount <= 0) {
        OrvaneLogger::LogError("No brick can be drawn for the loot", LogCategory::Battle);
        return {};
    }
    std::vector<const ItemData*> bricks = DrawBricks();
    if (WaveIndex() > 0)
        return bricks;

    // The first wave cannot be fought without a minion.
    if (!CanDrawSummon()) {
        OrvaneLogger::LogError("No summon brick can be drawn for the first wave", LogCategory::Battle);
        return bricks;
    }
    // Redraws the whole set until it holds a summon. The check above is what lets this loop end:
    // with no summon to be drawn it would run forever.
    while (std::ranges::none_of(bricks, IsSummon))
        bricks = DrawBricks();
    return bricks;
}

bool LootManager::CanDrawSummon() const {
    return std::ranges::any_of(unlockedItems, [this](const ItemData* item) {
        // Being unlocked is not enough; the item's rarity must also have a share at the current
        // point of the level.
        return IsSummon(item) && Contains(spawnableRaritiesWithProbas, item->Rarity);
    });
}

std::vector<const ItemData*> LootManager::DrawBricks() const {
    std::vector<const ItemData*> bricks;
    for (int i = 0; i < lootCount; ++i)
        bricks.push_back(GetRandomUnlockedItemOfRarity(dice.Pick(spawnableRaritiesWithProbas)));
    return bricks;
}

float LootManager::PlaceX(int place) const {
    if (lootCount <= 1)
        return 0;
    // Spreads the places evenly around 0: a width of 6 with 3 places gives -3, 0 and 3. A lone
    // place sits in the middle, which also avoids dividing by zero.
    return containerWidth / static_cast<float>(lootCount - 1) * static_cast<float>(place) - containerWidth / 2;
}

SequencerItem& LootManager::SpawnNewItem(float x, const ItemData* data) {
    SequencerItem& item = Instantiate(itemPrefab, *lootParent);
    item.Init(data, {x, 0});
    AddToOffer(item, x);
    return item;
}

ExtraSlot& LootManager::SpawnExtraSlot(float x) {
    ExtraSlot& extraSlot = Instantiate(extraSlotPrefab, *lootParent);
    extraSlot.transform().SetLocalPosition({x, 0, 0});
    extraSlot.Init(ExtraSlotShape());
    // Has to follow Init, because the tag reads the price at once and the price depends on the
    // number of cells.
    AddToOffer(extraSlot, x);
    return extraSlot;
}

void LootManager::AddToOffer(Draggable& piece, float x) {
    availableItems.emplace_back(piece);
    ItemPriceTag& tag = Instantiate(priceTagPrefab, *priceTagsParent);
    tag.transform().SetLocalPosition({x, 0, 0});
    tag.Init(piece);
    priceTags.emplace_back(tag);
}

void LootManager::AddToLootFromCheats(const ItemData* data) {
    SpawnNewItem(static_cast<float>(dice.Range(-3, 3)), data).SetToBoughtFromCheats();
    priceTags.back()->UpdateAvailability();
}

void LootManager::ThrowAwayCurrentLoot() {
    // The held piece may be one of those about to go.
    board::Controls().CancelDrag();
    // A copy, because SellItem erases from availableItems and would upset a loop over the list
    // itself.
    const std::vector<Ref<Draggable>> offer = availableItems;
    for (const Ref<Draggable>& piece : offer)
        if (piece->HasBeenBought)
            SellItem(*piece);
    // Clears what was not bought, without payment.
    U::ClearStuffInAList(availableItems, *lootParent);
    U::ClearStuffInAList(priceTags, *priceTagsParent);
}

void LootManager::RemoveItemFromLoot(const Draggable& piece) {
    std::erase_if(availableItems, [&](const auto& item) { return item.Get() == &piece; });
    RemoveItemsPriceTag(piece);
}

void LootManager::RemoveItemsPriceTag(const Draggable& piece) {
    const auto tag =
        std::ranges::find_if(priceTags, [&](const auto& each) { return each->CorrespondingItem.Get() == &piece; });
    // A piece without a tag is simply left alone, so the call can be repeated.
    if (tag == priceTags.end())
        return;
    (*tag)->gameObject().Destroy();
    priceTags.erase(tag);
}

void LootManager::ShowLoot() {
    SnapAndLowerRow(0);
}

void LootManager::HideLoot() {
    SnapAndLowerRow(rowDropInWave);
}

void LootManager::SnapAndLowerRow(float drop) {
    // Finishes a slide still under way, so that the new one starts from its end. The selling zone
    // calls LowerRow directly and starts from the current height instead.
    for (const Ref<GameObject>& part : {lootParent, priceTagsParent, lootPlaces})
        tween::Complete(part->transform());
    LowerRow(drop);
}

void LootManager::LowerRow(float drop) {
    SlideTo(*lootParent, lootBaseYPos - drop);
    SlideTo(*priceTagsParent, priceTagsBaseYPos - drop);
    SlideTo(*lootPlaces, lootPlacesBaseYPos - drop);
}

Draggable* LootManager::GetClickedItem() const {
    // Grid cells are left out, so that they cannot block the ray on its way to a piece.
    const auto hit = UnderPointer(LayerMask::AllBut(PhysicsLayer::Grid));
    // A piece thrown away in this frame still has its collider.
    if (!hit || hit->collider->gameObject().IsDoomed())
        return nullptr;
    // The collider may sit on a child object, as those of an extra slot's clones do, so the piece
    // is searched for upwards.
    return hit->collider->gameObject().GetComponentInParent<Draggable>();
}

bool LootManager::CheckCanBeBought(const Draggable& piece) const {
    return board::Coins() >= piece.Price();
}

void LootManager::ShowSellingZone() {
    // Repeated calls while the zone is up do nothing, so the slide does not start over.
    if (SellingZoneShown)
        return;
    SlideTo(*sellingZone, sellingZoneBaseYPos + sellingZoneRise);
    if (const Draggable* held = board::Controls().DraggedItem())
        sellForXTxt->text = fmt::format(R"(Sell for {} <sprite name="Ingame">)", held->ResellPrice());
    battle::Hud().HideLootUI();
    LowerRow(rowDropWhileSelling);
    SellingZoneShown = true;
}

void LootManager::HideSellingZone() {
    if (!SellingZoneShown)
        return;
    SlideTo(*sellingZone, sellingZoneBaseYPos);
    // During a battle the row and the loot buttons must stay away, so only the zone itself goes
    // down.
    if (R::get->game->phase == Phase::Loot) {
        battle::Hud().ShowLootUI();
        LowerRow(0);
    }
    SellingZoneShown = false;
}

bool LootManager::CheckIfCursorOnSellingZone() const {
    // Looks at all layers, so anything in front of the zone hides it. The held piece would do so
    // too if OnStartDrag had not switched its colliders off.
    const auto hit = UnderPointer(LayerMask::All());
    return SellingZoneShown && hit && hit->collider->gameObject().Parent() == sellingZone.Get();
}

void LootManager::SellItem(Draggable& piece) {
    OrvaneLogger::Log("selling " + piece.name(), LogCategory::System);
    const Vec2 zone = R::get->mainCamera->WorldToScreenPoint(sellingZone->transform().Position());
    // Turns the height over, from counting up to counting down: on a screen 1000 high, 300 becomes
    // 700.
    const Vec3 coinsFrom(zone.x, screenSize.y - zone.y, 0);
    battle::TopBank().ShowCurrencyFX(CurrencyType::Ingame, coinsFrom, piece.ResellPrice(), {.fromUI = true});
    // Taken out of the lists before it is destroyed, so that no entry is left pointing at it. For
    // a piece that is not on offer this changes nothing.
    RemoveItemFromLoot(piece);
    piece.gameObject().Destroy();
}

} // namespace fk
