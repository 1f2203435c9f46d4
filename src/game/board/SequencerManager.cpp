/*
 * Owns the list of playheads that starting, stopping and resizing run over. `CreatePlayhead` adds
 * to it, and only the playheads added before `StartPlaying` are started by that call.
 */
#include "game/board/SequencerManager.h"

#include "game/board/Playhead.h"
#include "game/board/SequencerGrid.h"

namespace fk {

void SequencerManager::Init() {
    grid->Init();
}

void SequencerManager::CreatePlayhead(DirectionType direction) {
    Playhead& playhead = Instantiate(playheadPrefab, *playheadsParent);
    playhead.Init(direction);
    CurrentPlayheads.emplace_back(playhead);
}

void SequencerManager::StartPlaying() {
    for (const Ref<Playhead>& playhead : CurrentPlayheads)
        playhead->StartPlaying();
}

void SequencerManager::StopPlaying() {
    for (const Ref<Playhead>& playhead : CurrentPlayheads)
        playhead->StopPlayingAndSelfDestruct();
    // The playheads destroy themselves, so the list lets go of them here and a later start or
    // resize no longer reaches them.
    CurrentPlayheads.clear();
}

void SequencerManager::UpdatePlayheadSizeAndPositions() {
    for (const Ref<Playhead>& playhead : CurrentPlayheads)
        playhead->UpdateSizeAndPos();
}

} // namespace fk
