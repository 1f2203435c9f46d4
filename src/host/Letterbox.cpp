/*
 * Fits the game's screen into a surface and maps window points back to it.
 */
#include "host/Letterbox.h"

namespace fk {

Letterbox::Letterbox(Vec2i surface) : surface(surface) {
    const Vec2 room = Vec2(surface) / screenSize;
    // At least one pixel each way, as ToLogical divides by it.
    size = glm::max(Vec2i(glm::round(screenSize * std::min(room.x, room.y))), Vec2i(1));
    origin = (surface - size) / 2;
}

Vec2 Letterbox::ToLogical(Vec2 point) const {
    const Vec2 fromLowerLeft{point.x, static_cast<float>(surface.y) - point.y};
    return (fromLowerLeft - Vec2(origin)) / Vec2(size) * screenSize;
}

} // namespace fk
