/*
 * Shows the rarity and price of one offered piece, and recolours the price whenever the currency
 * changes.
 */
#include "game/board/ItemPriceTag.h"

#include "engine/text/WorldText.h"
#include "game/board/BoardAccess.h"
#include "game/board/Draggable.h"
#include "game/core/EventManager.h"
#include "game/data/ColorScheme.h"
#include "game/data/EnumNames.h"

#include <fmt/core.h>

namespace fk {

void ItemPriceTag::Init(Draggable& piece) {
    CorrespondingItem = piece;
    // Read once, so the piece must be fully set up before its tag.
    price = piece.Price();
    rarityText->text = ToString(piece.Rarity());
    rarityText->color = rarityColors[piece.Rarity()];
    R::get->eventManager->AddCallbackToEvent(ActionType::onCurrencyValueChanged, *this,
                                             &ItemPriceTag::UpdateAvailability);
    // The event reports changes only, so the first display is made by hand.
    UpdateAvailability();
}

void ItemPriceTag::UpdateAvailability() {
    priceText->text = fmt::format(R"({}<sprite name="Ingame">)", price);
    // Having exactly the price is enough.
    priceText->color = board::Coins() >= price ? Color::white : R::get->colors->priceTooExpensiveColor;
}

} // namespace fk
