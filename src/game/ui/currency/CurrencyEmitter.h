#pragma once

#include "engine/scene/Component.h"
#include "game/data/CurrencyType.h"

namespace fk {

class AttractedParticles;
class Bank;
struct Sprite;

/// One of the bank's pooled bursts of flying icons. It reports the landings of a currency to the bank.
class CurrencyEmitter : public Component {
public:
    Ref<AttractedParticles> emitter;

    void Init(Bank& bank);
    void Setup(CurrencyType currency);
    void Setup(const Sprite* sprite, Ref<Transform> target);
    /// From a point of the interface.
    void Play(int count, Vec3 position);
    /// From wherever the holder, an object of the world, is seen.
    void Play(int count, Transform& holder);
    bool IsPlaying() const;

    void OnAnyParticle();
    void OnLastParticle();

private:
    CurrencyType type = CurrencyType::Soft;
    bool isCurrency = false;
    Ref<Bank> bankRef;
};

} // namespace fk
