/*
 * Lays a text out in its box and paints it through its object's transform.
 */
#include "engine/text/WorldText.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"

namespace fk {

WorldText::WorldText(std::string text, const TextStyle& style, Sorting place) : text(std::move(text)), style(style) {
    sorting = place;
}

void WorldText::Paint(DrawList& list, const Projection& view) {
    const Projection units = Project(view, transform());
    layout.Arrange(text, style, box);
    // The layout measures in logical pixels, so the axes shrink from units to pixels.
    layout.Paint(list, {units.x / pixelsPerUnit, units.y / pixelsPerUnit, units.origin}, {-box / 2.0f, box / 2.0f},
                 color);
}

} // namespace fk
