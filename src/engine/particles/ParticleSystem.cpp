/*
 * Runs particle effects from one shared list of the systems that play. `OnEnable` starts the
 * emitter and joins the list, `StepAll` walks it and lets each system that is not resting finish,
 * rest or show itself, and `Finish` leaves it, whether the effect played out or was disabled.
 * `playingIndex` must follow each move within the list.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Prefetch.h"

namespace fk {

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Sorting place) : emitter(settings) {
    sorting = place;
}

// Backwards, because one that finishes hands its place to the last.
void ParticleSystem::StepAll() {
    // The prefetches run 12, 8 and 4 places ahead, since each one reads through what the one
    // before it fetched.
    constexpr std::size_t ahead = 4;
    for (std::size_t left = playingList.size(); left > 0; --left) {
        // Each system is asked for a few places ahead, and its object and transform after it.
        if (left > 3 * ahead)
            Prefetch(playingList[left - 1 - 3 * ahead].system);
        if (left > 2 * ahead)
            Prefetch(&playingList[left - 1 - 2 * ahead].system->gameObject());
        if (left > ahead)
            Prefetch(&playingList[left - 1 - ahead].system->transform());
        if (playingList[left - 1].resting)
            continue;
        ParticleSystem& system = *playingList[left - 1].system;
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
    JoinPlaying();
}

void ParticleSystem::Finish() {
    if (!playing)
        return;
    // Asked before anything is cleared: `IsResting` needs `playing` and a list place that is still
    // its own.
    if (IsResting())
        transform().CancelWake(*this);
    emitter.Clear();
    playing = false;
    LeavePlaying();
    SetListed(false);
}

void ParticleSystem::Rest() {
    SetListed(false);
    if (transform().WakeOnMove(*this))
        playingList[playingIndex].resting = true;
}

void ParticleSystem::OnPlaceChanged() {
    if (playing)
        playingList[playingIndex].resting = false;
}

void ParticleSystem::JoinPlaying() {
    playingIndex = playingList.size();
    playingList.push_back({.system = this});
}

void ParticleSystem::LeavePlaying() {
    // The last entry fills the gap and learns its new place. For the last entry itself both lines
    // change nothing.
    playingList[playingIndex] = playingList.back();
    playingList[playingIndex].system->playingIndex = playingIndex;
    playingList.pop_back();
}

} // namespace fk
