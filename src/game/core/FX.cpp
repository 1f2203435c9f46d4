#include "game/core/FX.h"

#include "engine/draw/SortingGroup.h"
#include "engine/particles/ParticleSystem.h"

namespace fk {

void FX::SetUp() {
    // The effect starts playing as it wakes, so it has to wait until it is placed and shaped.
    const World::Wiring wiring;
    fxInstance = Instantiate(fxPrefab, gameObject());
    fxInstance->transform().ResetLocal();
    if (!setShapeToSpriteRenderer)
        return;
    for (const Ref<ParticleSystem>& particles : GetChildrenFXs())
        particles->SetShape(setShapeToSpriteRenderer);
}

std::vector<Ref<ParticleSystem>> FX::GetChildrenFXs() {
    if (!fxInstance)
        SetUp();
    return fxInstance->GetComponentsInChildren<ParticleSystem>();
}

void FX::SetupUnderGroup(Ref<SortingGroup> sortingGroup) {
    if (!sortingGroup)
        return;
    for (const Ref<ParticleSystem>& particles : GetChildrenFXs())
        particles->sorting = sortingGroup->sorting;
}

void FX::Show() {
    if (!fxInstance)
        SetUp();
    fxInstance->SetActive(true);
}

void FX::Hide() {
    if (fxInstance)
        fxInstance->SetActive(false);
}

void FX::DestroyAfterParentDeath() {
    constexpr float longestEffect = 8;
    StartRoutine(DestroyFXWhenFinished(longestEffect));
}

Routine FX::DestroyFXWhenFinished(float particlesDuration) {
    co_await RealSeconds(particlesDuration);
    gameObject().Destroy();
}

} // namespace fk
