#pragma once

#include "engine/scene/Template.h"
#include "game/menu/MainMenuTab.h"

#include <vector>

namespace fk {

class ItemTracksCard;
class RectTransform;
class UnitsTracksCard;

/// The collection page: a card for every brick that the player can own, units in one column and items in the other,
/// unlocked ones first.
class TracksMenu : public MainMenuTab {
public:
    Template<UnitsTracksCard> unitCardPrefab;
    Template<ItemTracksCard> itemCardPrefab;
    Ref<RectTransform> unitsCont;
    Ref<RectTransform> itemsCont;
    std::vector<Ref<UnitsTracksCard>> allUnitsCards;
    std::vector<Ref<ItemTracksCard>> allItemsCards;

    void Init() override;
    /// Replaces every card.
    void LoadCards();
};

} // namespace fk
