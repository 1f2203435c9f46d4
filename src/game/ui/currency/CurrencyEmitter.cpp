/*
 * Plays one burst of icons and, when they stand for a currency, passes their landings on to the
 * bank. Init must come before a currency Setup, which asks the bank for the target, and Setup
 * before Play.
 */
#include "game/ui/currency/CurrencyEmitter.h"

#include "engine/ui/AttractedParticles.h"
#include "game/core/R.h"
#include "game/ui/currency/Bank.h"

namespace fk {

void CurrencyEmitter::Init(Bank& bank) {
    bankRef = bank;
}

void CurrencyEmitter::Setup(CurrencyType currency) {
    Setup(R::get->economyManager->GetCurrency(currency).icon, bankRef->GetPanelAnimAnchor(currency));
    // Set after the other overload, which clears the flag; in the reverse order the bank would
    // never hear of the landings.
    isCurrency = true;
    type = currency;
}

void CurrencyEmitter::Setup(const Sprite* sprite, Ref<Transform> target) {
    isCurrency = false;
    emitter->sprite = sprite;
    emitter->attractor = target;
}

void CurrencyEmitter::Play(int count, Vec3 position) {
    // A pooled emitter may still be tied to the holder of its previous burst.
    emitter->constraint = nullptr;
    emitter->transform().SetPosition(position);
    emitter->Play(count);
}

void CurrencyEmitter::Play(int count, Transform& holder) {
    emitter->constraint = holder;
    emitter->Play(count);
}

bool CurrencyEmitter::IsPlaying() const {
    return emitter->IsPlaying();
}

void CurrencyEmitter::OnAnyParticle() {
    if (isCurrency)
        bankRef->OnAnyParticle(type);
}

void CurrencyEmitter::OnLastParticle() {
    if (isCurrency)
        bankRef->OnLastParticle(type);
}

} // namespace fk
