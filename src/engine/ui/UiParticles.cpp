/*
 * Runs a ParticleEmitter as a canvas graphic, painted with this object's transform.
 */
#include "engine/ui/UiParticles.h"

namespace fk {

void UiParticles::Paint(DrawList& list, const Projection& view, Color tint) {
    emitter.Paint(list, view, transform(), tint);
}

void UiParticles::OnEnable() {
    if (playOnEnable)
        Play();
}

} // namespace fk
