/*
 * Sets text in a box, either to measure it or to paint it over its outer shadows, and lets an
 * object take its size from the result.
 */
#include "engine/ui/Label.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Effects.h"

namespace fk {

Vec2 Label::Measure(Vec2 boxSize) {
    // Measuring has a layout of its own, so a trial box size leaves the one used for painting
    // untouched.
    measured.Arrange(text, style, boxSize);
    return measured.Size();
}

void Label::Paint(DrawList& list, const Projection& view, Color tint) {
    const Projection projection = Project(view, transform());
    const Rect box = rectTransform().LocalRect();
    shown.Arrange(text, style, box.Size());
    ForEachEffect<SoftShadow>(*this, [&](const SoftShadow& shadow) {
        if (!shadow.inset)
            shown.PaintSilhouette(list, projection, {box.min + shadow.Offset(), box.max + shadow.Offset()},
                                  shadow.color.WithAlpha(shadow.color.a * tint.a));
    });
    shown.Paint(list, projection, box, tint);
}

void FitToText::Arrange() {
    Label& label = *Ref<Label>(GetComponent<Label>());
    RectTransform& rect = label.rectTransform();
    // The side being fitted is passed as 0, meaning unlimited; passing its present size would let
    // the old result constrain the new one.
    if (axis == Axis::Horizontal)
        rect.SetWidth(label.Measure({0, rect.Size().y}).x);
    else
        rect.SetHeight(label.Measure({rect.Size().x, 0}).y);
}

} // namespace fk
