/*
 * Writes a number to the counter: Refresh takes the full balance, while UpdateValue takes the
 * caller's figure, which may leave out coins still in flight.
 */
#include "game/ui/currency/RessourcePanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/core/R.h"
#include "game/progress/EconomyManager.h"

namespace fk {

void RessourcePanel::Refresh() {
    text->text = std::to_string(R::get->economyManager->GetValue(type));
}

void RessourcePanel::UpdateValue(int newValue, bool pulse) {
    text->text = std::to_string(newValue);
    // The instance id keeps one panel's pulse from ending another's.
    const TweenId pulseId("PulseCurrency", gameObject().GetInstanceID());
    tween::Complete(pulseId);
    if (pulse)
        tween::PunchScale(transform(), 0.2f, 0.4f, {.vibrato = 1}).Id(pulseId);
}

} // namespace fk
