#pragma once

#include "engine/scene/Template.h"
#include "game/data/ItemData.h"

#include <vector>

namespace fk {

class Playhead;
class SequencerGrid;

/// The hub of the board: it holds the grid, the placed bricks' parent and the playheads of the current wave.
class SequencerManager : public Component {
public:
    Ref<SequencerGrid> grid;
    Ref<GameObject> itemsParent;
    Ref<GameObject> playheadsParent;
    Template<Playhead> playheadPrefab;
    /// What a brick's sprites and frets lose from their size in cells.
    Vec2 margins{0.05f};
    float PlayheadScaleTime = 0.25f;

    std::vector<Ref<Playhead>> CurrentPlayheads;

    SequencerGrid& Grid() const { return *grid; }
    GameObject& ItemsParent() const { return *itemsParent; }

    void Init();
    void CreatePlayhead(DirectionType direction);
    void StartPlaying();
    /// The playheads shrink away.
    void StopPlaying();
    void UpdatePlayheadSizeAndPositions();
};

} // namespace fk
