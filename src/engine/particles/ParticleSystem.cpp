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
        else if (system.emitter.IsWaitingToMove())
            system.Rest();
        else
            system.SetListed(system.emitter.Count() > 0);
    }
}

void ParticleSystem::Paint(DrawList& list, const Projection& view) {
    emitter.Paint(list, view, transform(), color);
}

// Listed for drawing once it has particles.
void ParticleSystem::OnEnable() {
    emitter.Play();
    playing = true;
    membership.Join(*this);
}

void ParticleSystem::Finish() {
    if (!playing)
        return;
    emitter.Clear();
    playing = false;
    if (resting) {
        resting = false;
        transform().CancelWake();
    } else {
        membership.Leave();
    }
    SetListed(false);
}

void ParticleSystem::Rest() {
    SetListed(false);
    if (!transform().WakeOnMove(*this))
        return;
    resting = true;
    membership.Leave();
}

void ParticleSystem::OnPlaceChanged() {
    resting = false;
    membership.Join(*this);
}

} // namespace fk
