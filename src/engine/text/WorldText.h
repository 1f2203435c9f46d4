#pragma once

#include "engine/draw/Drawable.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace fk {

/// A rich text in the world, aligned in a box that is centred on its object. Its style and box are in logical pixels,
/// as art is.
class WorldText final : public Drawable {
public:
    std::string text;
    TextStyle style;
    /// Left empty, the text aligns on the object's position and neither wraps nor shrinks.
    Vec2 box{0};

    explicit WorldText(std::string text = {}, const TextStyle& style = {}, Sorting place = {});

    void Paint(DrawList& list, const Projection& view) override;

private:
    TextLayout layout;
};

} // namespace fk
