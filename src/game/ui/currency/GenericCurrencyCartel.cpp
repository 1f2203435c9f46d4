/*
 * Prepares a reward card with its icon and amount hidden, then reveals both with a punch in scale,
 * or at once when asked.
 */
#include "game/ui/currency/GenericCurrencyCartel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/R.h"
#include "game/progress/EconomyManager.h"

#include <fmt/core.h>

namespace fk {

void GenericCurrencyCartel::Init(CurrencyType type, int amount, std::string_view textBeforeAmount) {
    Refresh(type, amount, textBeforeAmount);
    SetObjectActive(true);
    icon->SetObjectActive(false);
    quantityText->SetObjectActive(false);
}

void GenericCurrencyCartel::Refresh(CurrencyType type, int amount, std::string_view textBeforeAmount) {
    icon->sprite = R::get->economyManager->GetCurrency(type).icon;
    // "x" and 5 give "x5"; any space between them must come with the text.
    quantityText->text = fmt::format("{}{}", textBeforeAmount, amount);
}

void GenericCurrencyCartel::Show(bool instant) {
    SetObjectActive(true);
    for (GameObject* part : {&icon->gameObject(), &quantityText->gameObject()}) {
        part->SetActive(true);
        // Ends a punch left from an earlier Show, so the new one starts from the resting scale. An
        // instant reveal needs this too, or the old punch would go on.
        tween::Complete(part->transform());
        if (!instant)
            tween::PunchScale(part->transform(), 0.2f, 0.9f, {.vibrato = 1});
    }
}

} // namespace fk
