/*
 * Paints a sprite or plain rectangle together with the effects on its object. Image::Paint settles
 * the rectangle and the visible part, packs them into a Shape, and PaintWithEffects draws that
 * shape repeatedly from back to front: outer shadows, the image itself or its gradient bands,
 * inset shadows, then shines. The effects work on copies of the shape, so none of them alters what
 * the next one starts from.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Effects.h"

#include <algorithm>
#include <iterator>

namespace fk {
namespace {

/// An image as it goes onto the screen; its effects paint the same shape again with other brushes.
struct Shape {
    DrawList& list;
    const Sprite& sprite;
    Projection projection;
    Rect rect;
    Brush brush;

    void Paint() const { list.AddSprite(sprite, projection, rect, brush); }

    /// Paints the stretch between two fractions of an axis, multiplied by a blend between two colours.
    void PaintBand(Axis axis, float from, float to, Color fromColor, Color toColor) const {
        const int index = AxisIndex(axis);
        Shape band = *this;
        Rect& part = band.brush.part;
        part.min[index] = std::max(part.min[index], from);
        part.max[index] = std::min(part.max[index], to);
        // This also catches a band of no width, as two gradient keys at the same time produce,
        // before its width is used as a divisor.
        if (part.min[index] >= part.max[index])
            return;
        // A brush's gradient spans the whole rectangle, so the blend is carried on to its edges.
        const auto at = [&](float place) { return Lerp(fromColor, toColor, (place - from) / (to - from)); };
        // For a band from 0.25 to 0.5, the blend is taken at -1 for the near edge and at 3 for the
        // far one, which gives the intended colours at the band's own ends.
        band.brush.gradient =
            index == 0 ? CornerColors::Horizontal(at(0), at(1)) : CornerColors::Vertical(at(0), at(1));
        band.Paint();
    }

    Shape Silhouette(Color color) const {
        Shape silhouette = *this;
        // The two opacities are multiplied, so a shadow fades along with its image.
        silhouette.brush.color = Color::white.WithAlpha(Clamp01(color.a) * brush.color.a);
        silhouette.brush.flash = color.WithAlpha(1);
        return silhouette;
    }
};

void PaintGradient(const Shape& shape, const GradientEffect& effect) {
    const Gradient& gradient = effect.gradient;
    // The ends are stops too, so the bands cover the whole image even if the gradient has no keys.
    // Between neighbouring stops neither colour nor opacity has a key, so one linear blend per
    // band is exact.
    std::vector<float> stops{0, 1};
    std::ranges::transform(gradient.colorKeys, std::back_inserter(stops), &Gradient::ColorKey::time);
    std::ranges::transform(gradient.alphaKeys, std::back_inserter(stops), &Gradient::AlphaKey::time);
    std::ranges::sort(stops);
    for (std::size_t i = 1; i < stops.size(); ++i)
        shape.PaintBand(effect.direction, stops[i - 1], stops[i], gradient.Evaluate(stops[i - 1]),
                        gradient.Evaluate(stops[i]));
}

/// A few faint copies of growing size pass for a blur.
void PaintOuterShadow(const Shape& shape, const SoftShadow& shadow) {
    const int layers = shadow.blur > 0 ? 3 : 1;
    // Chosen so that the stacked layers add up to the shadow's opacity where they overlap: for 0.3
    // and three layers it is about 0.112, and 1 - 0.888 cubed is 0.3 again.
    const float alpha = 1 - std::pow(1 - Clamp01(shadow.color.a), 1.0f / static_cast<float>(layers));
    Shape layer = shape.Silhouette(shadow.color.WithAlpha(alpha));
    for (int i = 0; i < layers; ++i) {
        // A blur of 12 gives growths of 0, 4 and 8 on all sides.
        const float growth = shadow.blur * static_cast<float>(i) / static_cast<float>(layers);
        layer.rect = {shape.rect.min + shadow.Offset() - growth, shape.rect.max + shadow.Offset() + growth};
        layer.Paint();
    }
}

void PaintInsetShadow(const Shape& shape, const SoftShadow& shadow) {
    const Vec2 offset = shadow.Offset();
    const Axis axis = std::abs(offset.x) > std::abs(offset.y) ? Axis::Horizontal : Axis::Vertical;
    const int index = AxisIndex(axis);
    // As a fraction of the image: an offset of 8 and a blur of 12 cover 0.2 of a height of 100. At
    // the default angle the offset points down, so the band runs from 0.8 to 1, strongest at the
    // top. PaintBand trims a depth beyond 1.
    const float depth = (shadow.offsetDistance + shadow.blur) / shape.rect.Size()[index];
    const Shape silhouette = shape.Silhouette(shadow.color);
    const Color gone = Color::white.WithAlpha(0);
    if (offset[index] > 0)
        silhouette.PaintBand(axis, 0, depth, Color::white, gone);
    else
        silhouette.PaintBand(axis, 1 - depth, 1, gone, Color::white);
}

/// A black copy of the shape adds no light but that of the band.
void PaintShine(const Shape& shape, const Shine& shine) {
    if (shine.effectFactor <= 0 || shine.effectFactor >= 1)
        return;
    Shape light = shape;
    light.rect = {shape.rect.min + shine.inset, shape.rect.max - shine.inset};
    light.brush.color = Color::black.WithAlpha(shape.brush.color.a);
    light.brush.additive = true;
    light.brush.shine = shine.effectFactor;
    light.Paint();
}

void PaintWithEffects(const Image& image, const Shape& shape) {
    // Where several gradients are enabled, the last one found is used.
    const GradientEffect* gradient = nullptr;
    ForEachEffect<GradientEffect>(image, [&](const GradientEffect& effect) { gradient = &effect; });

    ForEachEffect<SoftShadow>(image, [&](const SoftShadow& shadow) {
        if (!shadow.inset)
            PaintOuterShadow(shape, shadow);
    });
    if (gradient)
        PaintGradient(shape, *gradient);
    else
        shape.Paint();
    ForEachEffect<SoftShadow>(image, [&](const SoftShadow& shadow) {
        if (shadow.inset)
            PaintInsetShadow(shape, shadow);
    });
    ForEachEffect<Shine>(image, [&](const Shine& shine) { PaintShine(shape, shine); });
}

Rect FittedInto(const Rect& room, Vec2 size) {
    const Vec2 scales = room.Size() / size;
    // The smaller scale fits both sides: a 50 by 50 sprite in a room of 200 by 100 has scales 4
    // and 2, and becomes 100 by 100.
    const Vec2 half = size * std::min(scales.x, scales.y) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

/// A fill too short for its two ends gets thinner as well, or it would stick out of a rounded track.
Rect FilledPart(const Rect& whole, float fill, float endsWidth) {
    const Vec2 size = whole.Size();
    const float width = size.x * fill;
    const float shortest = std::min({endsWidth, size.x, size.y});
    // With a track of 200 by 40, ends 40 wide together and a fill of 0.1, the width is 20, half
    // the shortest, so 10 is taken off above and below and a 20 by 20 piece remains.
    const float inset = width < shortest ? size.y * (1 - width / shortest) / 2 : 0;
    return {{whole.min.x, whole.min.y + inset}, {whole.min.x + width, whole.max.y - inset}};
}

const Sprite* PlainSprite() {
    static const Sprite* const plain = FindSprite("ui/pixel");
    return plain;
}

} // namespace

void Image::Paint(DrawList& list, const Projection& view, Color tint) {
    const Sprite* shown = sprite ? sprite : PlainSprite();
    Rect rect = rectTransform().LocalRect();
    // Empty rectangles must stop here, because the fitting and the inset shadow divide by sizes
    // derived from them.
    if (!shown || fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;

    Brush brush{.color = tint, .borderScale = borderScale};
    const float fill = Clamp01(fillAmount);
    if (preserveAspect)
        rect = FittedInto(rect, shown->size);
    // Shortening the rectangle keeps both borders of a sliced sprite in view, whereas limiting the
    // brush's part cuts the picture off without squeezing it.
    if (shown->IsSliced())
        rect = FilledPart(rect, fill, (shown->sliceLeftBottom.x + shown->sliceRightTop.x) * borderScale);
    else
        brush.part.max.x = fill;
    PaintWithEffects(*this, {list, *shown, Project(view, transform()), rect, brush});
}

} // namespace fk
