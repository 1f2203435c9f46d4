#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <string>

namespace fk {

/// A rich text, set in its object's rectangle.
class Label final : public Graphic {
public:
    std::string text;
    TextStyle style;

    explicit Label(std::string text = {}, const TextStyle& style = {}) : text(std::move(text)), style(style) {}

    /// The room that the text takes when set in a box of that size; a side of 0 sets no limit.
    Vec2 Measure(Vec2 boxSize = Vec2(0));

    void Paint(DrawList& list, const Projection& view, Color tint) override;

private:
    TextLayout shown;
    TextLayout measured;
};

/// Sizes its object to the label on it: horizontally for a word in a row, vertically for a wrapped paragraph.
class FitToText final : public Layout {
public:
    explicit FitToText(Axis axis = Axis::Horizontal) : axis(axis) {}

    Axis axis;

    void Arrange() override;
};

} // namespace fk
