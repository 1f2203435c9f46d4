#pragma once

#include "engine/scene/Template.h"
#include "game/data/ItemData.h"

#include <vector>

namespace fk {

class Draggable;
class ExtraSlot;
class ItemPriceTag;
class SequencerItem;
class WorldText;

/// The shop of a loot phase. It draws each offer by rarity, lays it out in a row, and buys bricks back through a zone
/// that rises in place of that row while a placed brick is held.
class LootManager : public Component {
public:
    Ref<GameObject> lootParent;
    Ref<GameObject> priceTagsParent;
    /// The trays behind the offer, which slide with it.
    Ref<GameObject> lootPlaces;
    int lootCount = 3;
    float containerWidth = 8;
    Template<SequencerItem> itemPrefab;
    Template<ItemPriceTag> priceTagPrefab;
    Template<ExtraSlot> extraSlotPrefab;
    /// Its colliders are on its children.
    Ref<GameObject> sellingZone;
    Ref<WorldText> sellForXTxt;

    bool SellingZoneShown = false;
    /// The pieces still in the row.
    std::vector<Ref<Draggable>> availableItems;
    /// The bricks that this level can offer.
    std::vector<const ItemData*> unlockedItems;
    /// Each rarity as many times as it weighs.
    std::vector<BrickRarity> spawnableRaritiesWithProbas;
    /// The paid rerolls of this level.
    int rerollCount = 0;

    GameObject& LootParent() const { return *lootParent; }
    /// Where a place of the row is, from 0.
    float PlaceX(int place) const;

    void Init();
    void RecalculateSpawnRarities();
    float GetCurrentProbaForRarity(BrickRarity rarity) const;
    /// Null only when no brick is unlocked at all.
    const ItemData* GetRandomUnlockedItemOfRarity(BrickRarity rarity) const;

    /// Replaces the offer. `isReroll` tells a paid one from the free one that opens a loot phase.
    void Reroll(bool isReroll);
    SequencerItem& SpawnNewItem(float x, const ItemData* data);
    ExtraSlot& SpawnExtraSlot(float x);
    void AddToLootFromCheats(const ItemData* data);
    /// Empties the row, and pays for the bricks in it that were bought.
    void ThrowAwayCurrentLoot();
    void RemoveItemFromLoot(const Draggable& piece);
    void RemoveItemsPriceTag(const Draggable& piece);
    void ShowLoot();
    void HideLoot();

    /// The piece under the pointer, or null.
    Draggable* GetClickedItem() const;
    bool CheckCanBeBought(const Draggable& piece) const;

    void ShowSellingZone();
    void HideSellingZone();
    /// False while the zone is not raised.
    bool CheckIfCursorOnSellingZone() const;
    void SellItem(Draggable& piece);

private:
    bool DrawsExtraSlot(bool isReroll) const;
    bool CanDrawSummon() const;
    std::vector<const ItemData*> DrawBricks() const;
    std::vector<const ItemData*> DrawOffer() const;
    void AddToOffer(Draggable& piece, float x);
    /// Slides the row to that far below its resting height.
    void LowerRow(float drop);
    /// The same, from where a slide under way would have ended.
    void SnapAndLowerRow(float drop);

    std::vector<Ref<ItemPriceTag>> priceTags;
    float sellingZoneBaseYPos = 0;
    float lootBaseYPos = 0;
    float priceTagsBaseYPos = 0;
    float lootPlacesBaseYPos = 0;
};

} // namespace fk
