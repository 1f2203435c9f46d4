#pragma once

#include "engine/scene/Component.h"
#include "game/data/ItemData.h"

namespace fk {

class SequencerItem;
class SpriteRenderer;

/// A line on a brick. The brick acts each time the playhead crosses it.
class Fret : public Component {
public:
    Ref<SpriteRenderer> visual;
    /// Sits on the upper end of the line, so that a fret behind the icon can still be counted.
    Ref<Transform> peg;

    FretData data;
    float position = 0;
    Ref<SequencerItem> itemParent;
    Color InitialColor;
    DirectionType Direction = DirectionType::Horizontal;

    SpriteRenderer& Visual() const { return *visual; }

    void Init(FretData fretData, SequencerItem& brick);
    /// In cells from the start of the playhead's line.
    float GetLinePosition() const;
    void OnPlayheadPass();
};

} // namespace fk
