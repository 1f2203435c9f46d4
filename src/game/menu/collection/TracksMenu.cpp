/*
 * Fills the two columns from the game settings. Init sets up the badges, then LoadCards empties
 * both lists and makes one card per ownable brick, in the column that the brick's action type
 * picks. The unlocked cards are moved forward last, since a card must exist before its lock can be
 * read.
 */
#include "game/menu/collection/TracksMenu.h"

#include "engine/ui/RectTransform.h"
#include "game/core/Lists.h"
#include "game/core/R.h"
#include "game/core/U.h"
#include "game/data/GameSettings.h"
#include "game/menu/collection/ItemTracksCard.h"

#include <algorithm>

namespace fk {
namespace {

/// Those of the start, then those that the progress track hands out, each once.
std::vector<const ItemData*> OwnableBricks(const GameSettings& settings) {
    std::vector<const ItemData*> bricks;
    const auto add = [&bricks](const ItemData* brick) {
        if (brick && !Contains(bricks, brick))
            bricks.push_back(brick);
    };
    for (const ItemData* brick : settings.bricksSettings.availableItemsAtStart)
        add(brick);
    for (const ProgressTrackReward& reward : settings.progressTrackData.levelUnlocks)
        add(reward.item);
    return bricks;
}

template <class Card>
Card& MakeCard(const Template<Card>& prefab, RectTransform& column, const ItemData* brick) {
    Card& card = Instantiate(prefab, column.gameObject());
    card.Init(brick);
    return card;
}

template <class Card>
void PutUnlockedFirst(std::vector<Ref<Card>>& cards) {
    // Stable, so each half keeps the order of the settings: locked A, open B, locked C, open D
    // becomes B, D, A, C.
    std::stable_partition(cards.begin(), cards.end(), [](const Ref<Card>& card) { return !card->Locked; });
    // The partition reorders only the references. Sending each object to the end in turn gives the
    // siblings in the column the same order.
    for (const Ref<Card>& card : cards)
        card->gameObject().SetAsLastSibling();
}

} // namespace

void TracksMenu::Init() {
    SetupNotifs();
    LoadCards();
}

void TracksMenu::LoadCards() {
    U::ClearStuffInAList(allUnitsCards, unitsCont->gameObject());
    U::ClearStuffInAList(allItemsCards, itemsCont->gameObject());
    for (const ItemData* brick : OwnableBricks(*R::get->GS)) {
        if (brick->actionType == ItemActionType::Summon)
            allUnitsCards.emplace_back(MakeCard(unitCardPrefab, *unitsCont, brick));
        else
            allItemsCards.emplace_back(MakeCard(itemCardPrefab, *itemsCont, brick));
    }
    PutUnlockedFirst(allUnitsCards);
    PutUnlockedFirst(allItemsCards);
}

} // namespace fk
