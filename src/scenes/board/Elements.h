#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/text/WorldText.h"

#include <string>
#include <string_view>

/// What the board's objects are put together from. Lengths are in world units.
namespace fk::board {

// The board from back to front. Bricks lie between the cells and the playhead, ordered by their row.
inline constexpr Sorting deckShadowOrder{SortingLayer::Sequencer, 0};
inline constexpr Sorting deckOrder{SortingLayer::Sequencer, 1};
inline constexpr Sorting cellOrder{SortingLayer::Sequencer, 2};
inline constexpr Sorting cellMarkOrder{SortingLayer::Sequencer, 3};
inline constexpr Sorting pieceOrder{SortingLayer::Sequencer, 10};
inline constexpr Sorting playheadOrder{SortingLayer::Sequencer, 30};
inline constexpr Sorting sellingZoneOrder{SortingLayer::Sequencer, 40};

struct SpriteLook {
    Vec2 at{0};
    /// Zero keeps the sprite's own size.
    Vec2 size{0};
    Color color = Color::white;
    Sorting sorting;
};

GameObject& Node(GameObject& parent, std::string name, Vec2 at = Vec2(0));
SpriteRenderer& Art(GameObject& parent, std::string_view sprite, const SpriteLook& look = {});
WorldText& Caption(GameObject& parent, std::string text, Vec2 at, const TextStyle& style, Sorting sorting = {});

} // namespace fk::board
