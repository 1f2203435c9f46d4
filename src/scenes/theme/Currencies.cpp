/*
 * Builds the money counters and a card for an amount of some currency. BuildBank fills the Bank
 * with four counters, an anchor for currencies without one of their own and a parent for the
 * flights. It also gives it two functions, so coin emitters and their holder are made when the
 * bank calls for them and not here. A coin emitter pairs the particles with a CurrencyEmitter that
 * hears when they finish.
 */
#include "scenes/theme/Currencies.h"

#include "engine/ui/AttractedParticles.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/currency/CurrencyEmitter.h"
#include "game/ui/currency/CurrencyWidgets.h"
#include "game/ui/currency/GenericCurrencyCartel.h"
#include "game/ui/currency/RessourcePanel.h"

namespace fk {
namespace {

constexpr Vec2 counterSize{228, 76};
constexpr float counterGap = 24;

RessourcePanel& Counter(Parent parent, CurrencyType type) {
    GameObject& counter = Box(parent, "Counter", Sized(counterSize.x, counterSize.y));
    Pill(counter, Stretch(10, 2, 0, 2));
    auto& panel = counter.AddComponent<RessourcePanel>();
    panel.type = type;
    // The icon is 80 high in a counter of 76, so it sticks out by 2 above and below. Its right
    // edge lies at 78, and the amount starts at 82.
    Image& icon = Picture(counter, "", Left(38, 0, 80, 80));
    icon.gameObject().AddComponent<CurrencyIcon>().type = type;
    panel.animAnchor = icon.rectTransform();
    panel.text = Text(counter, "0", Stretch(82, 0, 26, 2), {.justify = Justify::Right});
    return panel;
}

CurrencyEmitter& BuildCoinEmitter(GameObject& parent) {
    GameObject& object = Box(parent, "CoinEmitter", Sized(0, 0));
    auto& coins = object.AddComponent<AttractedParticles>();
    auto& emitter = object.AddComponent<CurrencyEmitter>();
    emitter.emitter = coins;
    // Both components sit on one object, so the particles and the emitter that listens to them go
    // away together.
    coins.onParticleFinished.Add(emitter, &CurrencyEmitter::OnAnyParticle);
    coins.onLastParticleFinished.Add(emitter, &CurrencyEmitter::OnLastParticle);
    return emitter;
}

GameObject& BuildCoinHolder(GameObject& parent) {
    return parent.CreateChild("CoinHolder");
}

} // namespace

Bank& BuildBank(Parent parent) {
    constexpr float width = 2 * counterSize.x + counterGap;
    // The top edge of the first line, half a counter above topBarLine, so that the middle of that
    // line lies on it.
    constexpr float top = theme::topBarLine - counterSize.y / 2;
    GameObject& canvas = Overlay(parent, "Bank", theme::order::bank);
    auto& bank = canvas.AddComponent<Bank>();

    // TopRight places the middle of the column, hence half of its width of 480. The pivot is its
    // top right corner.
    GameObject& lines = Column(canvas, TopRight(theme::margin + width / 2, top, width, 0).Pivoted({1, 1}), counterGap);
    // Column centres its children. Here a single counter of 228 has to end at the same right edge
    // as the pair of 480.
    lines.GetComponent<LinearLayout>()->alignment = {1, 1};
    bank.ressourcePanels.emplace_back(Counter(lines, CurrencyType::Ingame));
    GameObject& pair = Row(lines, Sized(width, counterSize.y), counterGap, Justify::Right);
    bank.ressourcePanels.emplace_back(Counter(pair, CurrencyType::Energy));
    bank.ressourcePanels.emplace_back(Counter(pair, CurrencyType::Soft));
    bank.ressourcePanels.emplace_back(Counter(lines, CurrencyType::Hard));

    // Only a point to fly to, so it needs no size.
    bank.defaultAnimAnchor = RectOf(Box(canvas, "DefaultAnchor", Top(0, theme::topBarLine, 0, 0)));
    bank.poolParent = Box(canvas, "Flights");
    bank.currencyEmitterBase = BuildCoinEmitter;
    bank.prefabHolder = BuildCoinHolder;
    return bank;
}

GenericCurrencyCartel& BuildCurrencyCard(Parent parent, Place place) {
    Image& card = Card(parent, place);
    // Ends 96 above the bottom of the card. The amount reaches from 16 to 92 there, so the two do
    // not touch.
    Plate(card, Stretch(18, 18, 18, 96)).borderScale = 0.6f;
    auto& cartel = card.gameObject().AddComponent<GenericCurrencyCartel>();
    cartel.icon = Picture(card, "", Stretch(40, 40, 40, 118));
    cartel.quantityText = Text(card, "", BottomBand(54, 76, 18), {.size = theme::headingText});
    return cartel;
}

} // namespace fk
