/*
 * Links a line on a brick to the playhead. Init takes the line's data and the brick's colour,
 * GetLinePosition places it along the playhead's line, and OnPlayheadPass hands the crossing on to
 * the brick after a haptic tick and a log entry.
 */
#include "game/board/Fret.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/board/BoardAccess.h"
#include "game/board/SequencerItem.h"
#include "game/core/HapticManager.h"
#include "game/core/OrvaneLogger.h"
#include "game/data/EnumNames.h"

#include <fmt/core.h>

namespace fk {

void Fret::Init(FretData fretData, SequencerItem& brick) {
    data = fretData;
    itemParent = brick;
    Direction = data.Direction;
    InitialColor = brick.Data()->OutlineAndFretColor;
    visual->color = InitialColor;
    position = data.Position;
    if (Direction == DirectionType::Vertical)
        visual->transform().SetLocalRotation(AboutZ(90));
}

float Fret::GetLinePosition() const {
    const SequencerGrid& grid = board::Grid();
    // Measured from the grid's object, so half the grid's extent is added to count from the start
    // of the line. On a grid 6 wide, a horizontal fret at offset -1 gives 2.
    const Vec3 offset = transform().Position() - grid.transform().Position();
    if (Direction == DirectionType::Horizontal)
        return offset.x + static_cast<float>(grid.CurrentWidth) / 2;
    return offset.y + 0.5f + static_cast<float>(grid.CurrentHeight) / 2;
}

void Fret::OnPlayheadPass() {
    HapticManager::instance->Haptic(HapticForce::Light);
    OrvaneLogger::Log(
        fmt::format("{} fret at {} activated ({})", itemParent->Data()->Name, position, ToString(Direction)),
        LogCategory::Sequencer);
    itemParent->OnPlayedChildFret();
}

} // namespace fk
