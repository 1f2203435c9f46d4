#include "engine/particles/ParticleSystem.h"

namespace fk {

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Sorting place) : emitter(settings) {
    sorting = place;
}

// Backwards, because one that finishes hands its place to the last.
void ParticleSystem::StepAll() {
    for (std::size_t left = ActiveSet<ParticleSystem>::All().size(); left > 0; --left) {
        ParticleSystem& system = *ActiveSet<ParticleSystem>::All()[left - 1];
        system.emitter.Step(system.transform());
        if (!system.emitter.IsPlaying())
            system.Finish();
    }
}

void ParticleSystem::Paint(DrawList& list, const Projection& view) {
    emitter.Paint(list, view, transform(), color);
}

void ParticleSystem::OnEnable() {
    emitter.Play();
    playing = true;
    membership.Join(*this);
    SetListed(true);
}

void ParticleSystem::Finish() {
    if (!playing)
        return;
    emitter.Clear();
    playing = false;
    membership.Leave();
    SetListed(false);
}

} // namespace fk
