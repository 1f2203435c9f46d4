#pragma once

#include "engine/draw/SortingGroup.h"

/// The board from back to front. Bricks lie between the cells and the playhead, ordered by their row.
namespace fk::board {

inline constexpr Sorting deckShadowOrder{SortingLayer::Sequencer, 0};
inline constexpr Sorting deckOrder{SortingLayer::Sequencer, 1};
inline constexpr Sorting cellOrder{SortingLayer::Sequencer, 2};
inline constexpr Sorting cellMarkOrder{SortingLayer::Sequencer, 3};
inline constexpr Sorting pieceOrder{SortingLayer::Sequencer, 10};
inline constexpr Sorting playheadOrder{SortingLayer::Sequencer, 30};
inline constexpr Sorting sellingZoneOrder{SortingLayer::Sequencer, 40};

} // namespace fk::board
