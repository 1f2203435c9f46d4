#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fk {

/// Takes points of some flat local space to logical screen pixels.
struct Projection {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Vector(Vec2 local) const { return x * local.x + y * local.y; }
    Vec2 Point(Vec2 local) const { return Vector(local) + origin; }
    /// The screen area of a local unit square.
    float Area() const { return std::abs(x.x * y.y - x.y * y.x); }

    /// The upright box around a local rectangle.
    Rect Bounds(const Rect& local) const { return Bounds(local.Center(), local.Size()); }
    Rect Bounds(Vec2 localCenter, Vec2 localSize) const {
        const Vec2 middle = Point(localCenter);
        const Vec2 reach = (glm::abs(x * localSize.x) + glm::abs(y * localSize.y)) * 0.5f;
        return {middle - reach, middle + reach};
    }
};

/// Colours at the corners of a rectangle, blended across it.
struct CornerColors {
    Color bottomLeft;
    Color bottomRight;
    Color topLeft;
    Color topRight;

    static CornerColors Vertical(Color bottom, Color top) { return {bottom, bottom, top, top}; }
    static CornerColors Horizontal(Color left, Color right) { return {left, right, left, right}; }
};

/// How a sprite is painted into its rectangle.
struct Brush {
    Color color = Color::white;
    /// Multiplies the colour.
    std::optional<CornerColors> gradient;
    /// Covers the picture by as much as its alpha says, keeping the silhouette.
    Color flash = Color::clear;
    /// Adds light in place of covering what lies below.
    bool additive = false;
    /// How far a slanted band of light has swept across. It is out of sight at 0 and at 1.
    float shine = 0;
    /// The part of the rectangle that shows, in fractions from its lower left.
    Rect part{Vec2(0), Vec2(1)};
    /// Local units to a pixel of a sliced sprite's border; borders too thick for the rectangle shrink. At 0 the sprite
    /// stretches as a whole.
    float borderScale = 1;
};

/// One frame's quads, back to front. Clipping and the choice of a sprite's level happen here, so the host draws it all
/// with one texture and this much work for a fragment, blended as (one, one minus source alpha):
///
///     shape = clamp(texture(atlas, uv) * edge.x + edge.y, 0, 1)
///     out = shape * color + shape.a * glow
class DrawList {
public:
    /// Read as 0..1.
    using Bytes = std::array<std::uint8_t, 4>;

    struct Vertex {
        /// In logical pixels from the lower left of the screen.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        Bytes color;
        /// Its alpha is always 0.
        Bytes glow;
        /// Turns a distance field into coverage; (1, 0) for a sprite.
        Vec2 edge;
    };

    /// A run of quads for one draw call. A quad is four vertices, wound either way: the triangles 0 1 2 and 0 2 3.
    struct Batch {
        std::size_t firstVertex = 0;
        std::size_t quadCount = 0;
        /// Large quads that hide what is under them. They need no blending, and `out = texture(atlas, uv) * color`.
        bool opaque = false;
    };

    /// So that 16-bit indices reach every vertex of a batch from its first.
    static constexpr std::size_t maxBatchQuads = 16384;

    /// Empties the list for a window that has `windowScale` real pixels to a logical one.
    void Begin(float windowScale);

    std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
    std::span<const Batch> Batches() const { return batches; }
    float WindowScale() const { return windowScale; }

    /// Nothing is painted outside this rectangle of the screen. Whoever narrows it puts it back.
    const Rect& Clip() const { return clip; }
    void SetClip(const Rect& screenRect) { clip = screenRect; }
    /// False when the local rectangle is sure to be clipped away.
    bool Shows(const Projection& projection, const Rect& rect) const {
        return projection.Area() > 0 && Overlaps(projection.Bounds(rect));
    }

    /// Paints the sprite over a local rectangle, whatever its pivot.
    void AddSprite(const Sprite& sprite, const Projection& projection, const Rect& rect, const Brush& brush = {});
    /// One sprite over one local rectangle, made ready to be painted many times in a plain colour, as the particles of
    /// an effect are: what does not change from one to the next is worked out once.
    struct Stamp {
        const Sprite* sprite = nullptr;
        /// Of the rectangle, in the order of a quad's vertices.
        std::array<Vec2, 4> corners;
        Vec2 center{0};
        Vec2 size{0};
        /// Of the rectangle, and of the sprite's first level.
        float area = 0;
        float texelArea = 0;
        /// A sliced sprite painted whole is mixed all over.
        Sprite::Middle middle = Sprite::Middle::Mixed;
        /// The rectangle has no width or no height.
        bool empty = true;
    };

    static Stamp MakeStamp(const Sprite& sprite, const Rect& rect);
    /// Paints what `AddSprite(sprite, projection, rect, {.color = color, .borderScale = 0})` would for the sprite and
    /// the rectangle that the stamp was made from.
    void AddStamp(const Stamp& stamp, const Projection& projection, Color color);
    /// Paints a piece of a distance field.
    void AddField(const Projection& projection, const Rect& rect, const Rect& uv, Color color, Vec2 edge);

private:
    using Quad = std::array<Vertex, 4>;

    /// A sprite's vertex in one colour, yet to be placed.
    inline const Vertex& ShadePlain(Color color, Color flash, bool additive);
    /// The same with no flash, as for the particles of an effect.
    inline const Vertex& ShadePlain(Color color);
    const Vertex& Reshade(Color color, Color flash, bool additive);
    const Vertex& Reshade(Color color);
    /// A quad in one colour, from its corners on the screen and in the texture.
    inline void AddCorners(const Vertex& plain, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                           bool opaque);
    /// The same from its local corners.
    inline void AddPlain(const Vertex& plain, const Projection& projection, const std::array<Vec2, 4>& local,
                         const std::array<Vec2, 4>& uv, bool opaque);
    void AddShining(const Quad& quad, const Projection& projection, const Rect& rect, const Brush& brush);
    inline void AddQuad(const Quad& quad, bool opaque);
    /// A quad that may reach out of the clip.
    void AddClipped(const Quad& quad, bool opaque);
    void AddPolygon(std::span<const Vertex> corners, bool opaque);
    bool Overlaps(const Rect& screenRect) const {
        return screenRect.min.x < clip.max.x && screenRect.max.x > clip.min.x && screenRect.min.y < clip.max.y &&
               screenRect.max.y > clip.min.y;
    }
    bool Inside(Vec2 point) const {
        return point.x >= clip.min.x && point.y >= clip.min.y && point.x <= clip.max.x && point.y <= clip.max.y;
    }
    inline void Append(const Quad& quad, bool opaque);
    /// Room for the four corners of one more quad, at the end of a batch for it.
    inline Vertex* Extend(bool opaque);
    /// Starts a batch or finds more room for vertices, as the next quad needs. Kept out of line, as it is seldom
    /// needed.
    void MakeRoom(bool opaque);

    /// Only the first `vertexCount` are this frame's; the rest is room kept from earlier frames.
    std::vector<Vertex> vertices;
    std::size_t vertexCount = 0;
    std::vector<Batch> batches;
    /// Quads of this kind go into the last batch until the vertices reach this count, where it is full or the room
    /// kept for vertices ends.
    bool roomOpaque = false;
    std::size_t roomEnd = 0;
    Rect clip{Vec2(0), screenSize};
    float windowScale = 1;

    /// What the last plain vertex was shaded from. Sprites painted one after another often share their colours, as
    /// the figures of a crowd or the particles of a trail do, and shading is a good part of what a small sprite costs.
    struct Shading {
        Color color;
        Color flash;
        bool additive = false;
        Vertex vertex;
    };
    std::optional<Shading> lastShading;
    /// The same for the letters of a text, which share their colour.
    struct Ink {
        Color color;
        Bytes bytes;
    };
    std::optional<Ink> lastInk;
};

} // namespace fk
