#include "engine/draw/DrawList.h"

#include "engine/draw/Sprite.h"

#include <cstring>

namespace fk {
namespace {

using Vertex = DrawList::Vertex;
using Bytes = DrawList::Bytes;

/// Skipping the blend pays for a draw call of its own from this many logical pixels on.
constexpr float leastOpaqueArea = screenSize.x * screenSize.y / 12;

/// Four numbers that the machine can work on at once, and whole numbers the same: all bits set where a comparison
/// holds.
using Lanes = float __attribute__((vector_size(16)));
using LaneTruths = std::int32_t __attribute__((vector_size(16)));

inline std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255 + 0.5f);
}

/// `ToByte` of each, four at once, by the same steps.
inline Bytes ToBytes(Lanes channels) {
    const Lanes zero{};
    const Lanes one = zero + 1;
    channels = channels < zero ? zero : channels;
    channels = one < channels ? one : channels;
    using LaneBytes = std::uint8_t __attribute__((vector_size(4)));
    const LaneBytes bytes =
        __builtin_convertvector(__builtin_convertvector(channels * 255 + 0.5f, LaneTruths), LaneBytes);
    Bytes result;
    std::memcpy(result.data(), &bytes, sizeof(result));
    return result;
}

inline Bytes Premultiply(Color color, float weight, float alpha) {
    const Lanes one = Lanes{} + 1;
    Lanes channels{color.r, color.g, color.b, 0};
    channels = (one < channels ? one : channels) * weight;
    channels[3] = alpha;
    return ToBytes(channels);
}

/// A sprite's vertex in that colour, yet to be placed.
inline Vertex Shade(Color color, Color flashColor, bool additive) {
    const float alpha = Clamp01(color.a);
    Vertex vertex{.edge = {1, 0}};
    const float flash = Clamp01(flashColor.a);
    vertex.color = Premultiply(color, alpha * (1 - flash), additive ? 0 : alpha);
    if (flash > 0)
        vertex.glow = Premultiply(flashColor, alpha * flash, 0);
    return vertex;
}

constexpr std::array<Vec2, 4> cornerFractions{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const Vec2 size = rect.Size();
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = rect.min + size * cornerFractions[i];
    return corners;
}

/// The same corners, taken from the edges themselves: adding the size to the lower left, as `CornersOf` does, may land
/// a hair off the upper and right edges, where a letter has always been placed.
std::array<Vec2, 4> EdgeCorners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Color ColorAt(const CornerColors& corners, Vec2 fraction) {
    return Lerp(Lerp(corners.bottomLeft, corners.bottomRight, fraction.x),
                Lerp(corners.topLeft, corners.topRight, fraction.x), fraction.y);
}

/// Whether two colours are the same to the bit. That is quicker to tell than whether they are equal, and enough to
/// reuse what was worked out from one for the other.
bool SameBits(const Color& a, const Color& b) {
    return std::memcmp(&a, &b, sizeof(Color)) == 0;
}

/// Whether all four corners lie inside the rectangle, edges included. The tests are those of one corner at a time, two
/// corners to a comparison, so a corner that is not a number is never inside.
bool AllInside(const std::array<Vec2, 4>& corners, const Rect& rect) {
    Lanes firstTwo;
    Lanes lastTwo;
    std::memcpy(&firstTwo, &corners[0], sizeof(Lanes));
    std::memcpy(&lastTwo, &corners[2], sizeof(Lanes));
    const Lanes low{rect.min.x, rect.min.y, rect.min.x, rect.min.y};
    const Lanes high{rect.max.x, rect.max.y, rect.max.x, rect.max.y};
    const LaneTruths inside = (firstTwo >= low) & (firstTwo <= high) & (lastTwo >= low) & (lastTwo <= high);
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), &inside, sizeof(halves));
    return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

bool IsOpaque(const Vertex& vertex) {
    return vertex.color[3] == 255 && vertex.glow == Bytes{};
}

/// The coarsest level that still has about a texel for each real pixel. That leaves it fewer than two, which bilinear
/// filtering covers without shimmer.
int ChooseLevel(float texelArea, float pixelArea) {
    constexpr float leastTexelsPerPixel = 0.95f;
    int level = 0;
    while (level + 1 < Sprite::levelCount && (texelArea /= 4) >= pixelArea * leastTexelsPerPixel * leastTexelsPerPixel)
        ++level;
    return level;
}

/// A strip of a sprite along one axis: where it lies, in fractions of the rectangle, and what it shows, in fractions of
/// the sprite.
struct Strip {
    float from = 0;
    float to = 1;
    float sourceFrom = 0;
    float sourceTo = 1;
    bool middle = true;
};

/// The strips that show along one axis: the two borders and the middle, cut down to the visible part.
class Strips {
public:
    /// `borderFraction` is how much of the rectangle a pixel of border takes.
    Strips(const Sprite& sprite, int axis, float borderFraction, const Rect& part)
        : visibleFrom(part.min[axis]), visibleTo(part.max[axis]) {
        if (borderFraction <= 0) {
            Add({});
            return;
        }
        const float low = sprite.sliceLeftBottom[axis];
        const float high = sprite.sliceRightTop[axis];
        const Strip middle{low * borderFraction, 1 - high * borderFraction, low / sprite.size[axis],
                           1 - high / sprite.size[axis]};
        Add({0, middle.from, 0, middle.sourceFrom, /*middle=*/false});
        Add(middle);
        Add({middle.to, 1, middle.sourceTo, 1, /*middle=*/false});
    }

    const Strip* begin() const { return strips.data(); }
    const Strip* end() const { return strips.data() + count; }
    std::size_t size() const { return count; }

private:
    void Add(const Strip& strip) {
        constexpr float thinnest = 1e-6f;
        const float from = std::max(strip.from, visibleFrom);
        const float to = std::min(strip.to, visibleTo);
        if (to - from < thinnest)
            return;
        const float slope = (strip.sourceTo - strip.sourceFrom) / (strip.to - strip.from);
        strips[count++] = {from, to, strip.sourceFrom + (from - strip.from) * slope,
                           strip.sourceFrom + (to - strip.from) * slope, strip.middle};
    }

    float visibleFrom;
    float visibleTo;
    std::array<Strip, 3> strips;
    std::size_t count = 0;
};

/// What one axis gives the corners of a strip: its share of their place on the screen, and their texture coordinate.
/// The place of a corner is the sum of what its column and its row give, and the origin, as a projection of the corner
/// itself would add them up.
struct Side {
    Vec2 from;
    Vec2 to;
    float uvFrom = 0;
    float uvTo = 0;
};

Side SideOf(const Strip& strip, Vec2 direction, float start, float length, float uvStart, float uvLength) {
    return {direction * (start + length * strip.from), direction * (start + length * strip.to),
            uvStart + uvLength * strip.sourceFrom, uvStart + uvLength * strip.sourceTo};
}

/// Both axes shrink alike, so that round corners stay round.
float FitBorders(const Sprite& sprite, Vec2 size, float borderScale) {
    const Vec2 borders = sprite.sliceLeftBottom + sprite.sliceRightTop;
    for (const int axis : {0, 1})
        if (borders[axis] > 0)
            borderScale = std::min(borderScale, size[axis] / borders[axis]);
    return borderScale;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex result{.position = Lerp(a.position, b.position, t), .uv = Lerp(a.uv, b.uv, t), .edge = a.edge};
    for (std::size_t i = 0; i < result.color.size(); ++i) {
        result.color[i] = ToByte(Lerp<float>(a.color[i], b.color[i], t) / 255);
        result.glow[i] = ToByte(Lerp<float>(a.glow[i], b.glow[i], t) / 255);
    }
    return result;
}

/// What is left of a quad after some straight cuts.
class Polygon {
public:
    explicit Polygon(std::span<const Vertex> outline) {
        for (const Vertex& corner : outline)
            Add(corner);
    }

    std::span<Vertex> Corners() { return {corners.data(), count}; }

    /// Keeps the side on which `dot(normal, position) >= offset`.
    void Cut(Vec2 normal, float offset) {
        const auto depth = [&](const Vertex& corner) { return glm::dot(normal, corner.position) - offset; };
        // A quad that crosses the clip mostly crosses one side of it; the other sides would keep it as it is.
        if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return depth(corner) >= 0; }))
            return;
        const std::size_t wholeCount = count;
        decltype(corners) whole;
        std::copy_n(corners.begin(), wholeCount, whole.begin());
        count = 0;
        for (std::size_t i = 0; i < wholeCount; ++i) {
            const Vertex& a = whole[i];
            const Vertex& b = whole[(i + 1) % wholeCount];
            const float depthA = depth(a);
            const float depthB = depth(b);
            if (depthA >= 0)
                Add(a);
            if (depthA * depthB < 0)
                Add(Between(a, b, depthA / (depthA - depthB)));
        }
    }

private:
    void Add(const Vertex& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }

    /// Each cut adds at most one corner: two for a band of shine and four for the clip.
    std::array<Vertex, 10> corners;
    std::size_t count = 0;
};

} // namespace

inline Vertex* DrawList::Extend(bool opaque) {
    if (vertexCount == roomEnd || opaque != roomOpaque)
        MakeRoom(opaque);
    ++batches.back().quadCount;
    vertexCount += 4;
    return vertices.data() + vertexCount - 4;
}

inline const Vertex& DrawList::ShadePlain(Color color, Color flash, bool additive) {
    if (!lastShading || !SameBits(color, lastShading->color) || !SameBits(flash, lastShading->flash) ||
        additive != lastShading->additive)
        return Reshade(color, flash, additive);
    return lastShading->vertex;
}

inline const Vertex& DrawList::ShadePlain(Color color) {
    if (!lastShading || !SameBits(color, lastShading->color) || !SameBits(Color::clear, lastShading->flash) ||
        lastShading->additive)
        return Reshade(color);
    return lastShading->vertex;
}

inline void DrawList::Append(const Quad& quad, bool opaque) {
    Vertex* corners = Extend(opaque);
    corners[0] = quad[0];
    corners[1] = quad[1];
    corners[2] = quad[2];
    corners[3] = quad[3];
}

inline void DrawList::AddQuad(const Quad& quad, bool opaque) {
    // Nearly every quad lies inside the clip, and its corners tell so sooner than its bounds do.
    if (Inside(quad[0].position) && Inside(quad[1].position) && Inside(quad[2].position) && Inside(quad[3].position))
        Append(quad, opaque);
    else
        AddClipped(quad, opaque);
}

inline void DrawList::AddCorners(const Vertex& plain, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                                 bool opaque) {
    // As in `AddQuad`, but the corners go straight into the list.
    if (AllInside(corners, clip)) {
        // Read before anything is written, so that they need not be read again for each corner.
        const Bytes color = plain.color;
        const Bytes glow = plain.glow;
        const Vec2 edge = plain.edge;
        Vertex* quad = Extend(opaque);
        quad[0] = {corners[0], uv[0], color, glow, edge};
        quad[1] = {corners[1], uv[1], color, glow, edge};
        quad[2] = {corners[2], uv[2], color, glow, edge};
        quad[3] = {corners[3], uv[3], color, glow, edge};
        return;
    }
    Quad quad{plain, plain, plain, plain};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = corners[i];
        quad[i].uv = uv[i];
    }
    AddClipped(quad, opaque);
}

inline void DrawList::AddPlain(const Vertex& plain, const Projection& projection, const std::array<Vec2, 4>& local,
                               const std::array<Vec2, 4>& uv, bool opaque) {
    AddCorners(plain,
               {projection.Point(local[0]), projection.Point(local[1]), projection.Point(local[2]),
                projection.Point(local[3])},
               uv, opaque);
}

void DrawList::Begin(float scale) {
    vertexCount = 0;
    roomEnd = 0;
    batches.clear();
    clip = {Vec2(0), screenSize};
    windowScale = scale;
}

void DrawList::AddSprite(const Sprite& sprite, const Projection& projection, const Rect& rect, const Brush& brush) {
    const Vec2 size = rect.Size();
    if (brush.color.a <= 0 || size.x <= 0 || size.y <= 0 || !Shows(projection, rect))
        return;

    const float borderScale = sprite.IsSliced() ? FitBorders(sprite, size, brush.borderScale) : 0;
    const bool sliced = borderScale > 0;
    const Vec2 unstretched = sliced ? sprite.size * borderScale : size;
    const float area = projection.Area();
    const Rect& uv = sprite.uv[ChooseLevel(sprite.texels.x * sprite.texels.y,
                                           unstretched.x * unstretched.y * area * windowScale * windowScale)];
    const Sprite::Middle middle = sliced == sprite.IsSliced() ? sprite.middle : Sprite::Middle::Mixed;

    const bool shining = brush.shine > 0 && brush.shine < 1;
    // Most sprites are whole, one colour and unsliced: one quad, with the same corners as the strips would give.
    if (!sliced && !brush.gradient && !shining && brush.part.min == Vec2(0) && brush.part.max == Vec2(1)) {
        if (middle == Sprite::Middle::Clear)
            return;
        const Vertex& plain = ShadePlain(brush.color, brush.flash, brush.additive);
        AddPlain(plain, projection, CornersOf(rect), CornersOf(uv),
                 middle == Sprite::Middle::Opaque && size.x * size.y * area >= leastOpaqueArea && IsOpaque(plain));
        return;
    }

    const Vertex plain = ShadePlain(brush.color, brush.flash, brush.additive);
    const Strips columns(sprite, 0, borderScale / size.x, brush.part);
    const Strips rows(sprite, 1, borderScale / size.y, brush.part);
    const Vec2 uvSize = uv.Size();
    std::array<Side, 3> columnSides;
    std::ranges::transform(columns, columnSides.begin(), [&](const Strip& column) {
        return SideOf(column, projection.x, rect.min.x, size.x, uv.min.x, uvSize.x);
    });

    for (const Strip& row : rows) {
        const Side y = SideOf(row, projection.y, rect.min.y, size.y, uv.min.y, uvSize.y);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Strip& column = columns.begin()[i];
            const Sprite::Middle content = row.middle && column.middle ? middle : Sprite::Middle::Mixed;
            if (content == Sprite::Middle::Clear)
                continue;
            const Side& x = columnSides[i];
            const std::array<Vec2, 4> corners{x.from + y.from + projection.origin, x.to + y.from + projection.origin,
                                              x.to + y.to + projection.origin, x.from + y.to + projection.origin};
            const std::array<Vec2, 4> uvCorners{Vec2(x.uvFrom, y.uvFrom), Vec2(x.uvTo, y.uvFrom), Vec2(x.uvTo, y.uvTo),
                                                Vec2(x.uvFrom, y.uvTo)};
            const float quadArea = (column.to - column.from) * (row.to - row.from) * size.x * size.y * area;
            const bool solid = content == Sprite::Middle::Opaque && quadArea >= leastOpaqueArea;
            if (!brush.gradient && !shining) {
                AddCorners(plain, corners, uvCorners, solid && IsOpaque(plain));
                continue;
            }
            Quad quad{plain, plain, plain, plain};
            if (brush.gradient) {
                const auto shade = [&](Vec2 fraction) {
                    return Shade(brush.color * ColorAt(*brush.gradient, fraction), brush.flash, brush.additive);
                };
                quad = {shade({column.from, row.from}), shade({column.to, row.from}), shade({column.to, row.to}),
                        shade({column.from, row.to})};
            }
            for (std::size_t corner = 0; corner < quad.size(); ++corner) {
                quad[corner].position = corners[corner];
                quad[corner].uv = uvCorners[corner];
            }
            if (shining)
                AddShining(quad, projection, rect, brush);
            else
                AddQuad(quad, solid && std::ranges::all_of(quad, IsOpaque));
        }
    }
}

DrawList::Stamp DrawList::MakeStamp(const Sprite& sprite, const Rect& rect) {
    const Vec2 size = rect.Size();
    return {.sprite = &sprite,
            .corners = CornersOf(rect),
            .center = rect.Center(),
            .size = size,
            .area = size.x * size.y,
            .texelArea = sprite.texels.x * sprite.texels.y,
            .middle = sprite.IsSliced() ? Sprite::Middle::Mixed : sprite.middle,
            .empty = size.x <= 0 || size.y <= 0};
}

// The same steps as for a whole sprite in `AddSprite`, with what stays the same from one to the next worked out before.
void DrawList::AddStamp(const Stamp& stamp, const Projection& projection, Color color) {
    if (color.a <= 0 || stamp.empty ||
        !(projection.Area() > 0 && Overlaps(projection.Bounds(stamp.center, stamp.size))))
        return;
    const float area = projection.Area();
    const Rect& uv = stamp.sprite->uv[ChooseLevel(stamp.texelArea, stamp.area * area * windowScale * windowScale)];
    if (stamp.middle == Sprite::Middle::Clear)
        return;
    const Vertex& plain = ShadePlain(color);
    AddPlain(plain, projection, stamp.corners, CornersOf(uv),
             stamp.middle == Sprite::Middle::Opaque && stamp.area * area >= leastOpaqueArea && IsOpaque(plain));
}

const Vertex& DrawList::Reshade(Color color, Color flash, bool additive) {
    lastShading = {color, flash, additive, Shade(color, flash, additive)};
    return lastShading->vertex;
}

// What `Shade` gives with no flash, which leaves the weight of the colour at its alpha.
const Vertex& DrawList::Reshade(Color color) {
    const float alpha = Clamp01(color.a);
    lastShading = {
        color, Color::clear, /*additive=*/false, {.color = Premultiply(color, alpha, alpha), .edge = {1, 0}}};
    return lastShading->vertex;
}

void DrawList::AddField(const Projection& projection, const Rect& rect, const Rect& uv, Color color, Vec2 edge) {
    if (!lastInk || !SameBits(color, lastInk->color)) {
        const float alpha = Clamp01(color.a);
        lastInk = {color, Premultiply(color, alpha, alpha)};
    }
    AddPlain({.color = lastInk->bytes, .edge = edge}, projection, EdgeCorners(rect), EdgeCorners(uv),
             /*opaque=*/false);
}

// The band is cut out of the quad and lit through its vertices, so the shader need know nothing of it.
void DrawList::AddShining(const Quad& quad, const Projection& projection, const Rect& rect, const Brush& brush) {
    constexpr Vec2 sweep{0.906f, -0.423f};
    const float brightness = 0.55f * Clamp01(brush.color.a);
    const Rect bounds = projection.Bounds(rect);
    const float halfWidth = 0.45f * std::min(bounds.Size().x, bounds.Size().y);
    const float reach = glm::dot(glm::abs(sweep), bounds.Size()) / 2 + halfWidth;
    const float crest = glm::dot(sweep, bounds.Center()) + Lerp(-reach, reach, brush.shine);

    const std::array<float, 5> lines{crest - 2 * reach, crest - halfWidth, crest, crest + halfWidth, crest + 2 * reach};
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        Polygon band(quad);
        band.Cut(sweep, lines[i]);
        band.Cut(-sweep, -lines[i + 1]);
        for (Vertex& vertex : band.Corners()) {
            const float nearness = Clamp01(1 - std::abs(glm::dot(sweep, vertex.position) - crest) / halfWidth);
            for (const int channel : {0, 1, 2})
                vertex.glow[channel] = ToByte(vertex.glow[channel] / 255.0f + nearness * brightness);
        }
        AddPolygon(band.Corners(), /*opaque=*/false);
    }
}

void DrawList::AddClipped(const Quad& quad, bool opaque) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    if (bounds.min.x >= clip.min.x && bounds.min.y >= clip.min.y && bounds.max.x <= clip.max.x &&
        bounds.max.y <= clip.max.y)
        Append(quad, opaque);
    else if (Overlaps(bounds))
        AddPolygon(quad, opaque);
}

void DrawList::AddPolygon(std::span<const Vertex> corners, bool opaque) {
    Polygon polygon(corners);
    polygon.Cut({1, 0}, clip.min.x);
    polygon.Cut({0, 1}, clip.min.y);
    polygon.Cut({-1, 0}, -clip.max.x);
    polygon.Cut({0, -1}, -clip.max.y);
    // A fan, two triangles to a quad; an odd one out repeats its last corner.
    const std::span<const Vertex> fan = polygon.Corners();
    for (std::size_t i = 1; i + 1 < fan.size(); i += 2)
        Append({fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, fan.size() - 1)]}, opaque);
}

void DrawList::MakeRoom(bool opaque) {
    if (batches.empty() || batches.back().opaque != opaque || batches.back().quadCount == maxBatchQuads)
        batches.push_back({.firstVertex = vertexCount, .opaque = opaque});
    if (vertexCount + 4 > vertices.size())
        vertices.resize(std::max<std::size_t>(2 * vertices.size(), 4096));
    roomOpaque = opaque;
    roomEnd = std::min(batches.back().firstVertex + 4 * maxBatchQuads, vertices.size());
}

} // namespace fk
