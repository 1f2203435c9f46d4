#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/data/ItemData.h"

#include <map>

namespace fk {

class Draggable;
class WorldText;

/// The rarity and price under an offered piece. The price changes colour while the player cannot pay it.
class ItemPriceTag : public Component {
public:
    Ref<WorldText> priceText;
    Ref<WorldText> rarityText;
    std::map<BrickRarity, Color> rarityColors;

    Ref<Draggable> CorrespondingItem;

    void Init(Draggable& piece);
    void UpdateAvailability();

private:
    int price = 0;
};

} // namespace fk
