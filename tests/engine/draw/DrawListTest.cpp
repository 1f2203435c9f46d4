/*
 * Feeds sprites, fields and stamps to a DrawList and reads back the vertices and batches that come
 * out. A quad is four vertices in a row that run round its corners, so the code steps through the
 * vertices by four. Window scale and clip, where a test needs them, are set before anything is
 * added, because they act on what is added afterwards. The helpers at the top reduce a list to one
 * area or one set of cuts, which lets a test check the outcome without fixing how a sprite is
 * divided into quads. The tests with random input work out the same answer in a second way and
 * compare the two.
 */
#include "engine/draw/DrawList.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "support/fixtures/EngineTest.h"

#include <cstring>
#include <limits>
#include <set>

namespace fk {
namespace {

/// 100 pixels square, and level n lies between n and n + 1 in the texture.
Sprite TestSprite(float border = 0, Sprite::Middle middle = Sprite::Middle::Mixed) {
    // Both corners take the same border, so one number sets all four sides. With texels equal to
    // size there is one texel to a unit, which leaves the scale of the drawing alone to decide the
    // level. A level can be read straight off a vertex: a uv between 2 and 3 comes from level 2.
    Sprite sprite{.size = Vec2(100), .sliceLeftBottom = Vec2(border), .sliceRightTop = Vec2(border), .middle = middle};
    sprite.texels = sprite.size;
    for (int level = 0; level < Sprite::levelCount; ++level)
        sprite.uv[level] = {Vec2(level), Vec2(level + 1)};
    return sprite;
}

// Half the cross product of a quad's diagonals is its area. For a square of 100 the diagonals are
// (100, 100) and (-100, 100), whose product is 20000, so the area is 10000. Quads that overlap are
// counted twice, which is how a sum can show that something was painted more than once.
float CoveredArea(const DrawList& list) {
    float area = 0;
    const auto vertices = list.Vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 4)
        area += Projection{vertices[i + 2].position - vertices[i].position,
                           vertices[i + 3].position - vertices[i + 1].position}
                    .Area() /
                2;
    return area;
}

// Gives each x at which a quad begins or ends. Neighbouring quads share an edge and the set keeps
// it once, and rounding removes the small errors that would make one edge look like two.
std::set<int> Columns(const DrawList& list) {
    std::set<int> columns;
    for (const DrawList::Vertex& vertex : list.Vertices())
        columns.insert(RoundToInt(vertex.position.x));
    return columns;
}

// With borders of 30 on a width of 400 the cuts fall at 30 and 370. At a height of 20 the two
// borders would need 60, so they shrink to a third, and the cuts across the width move to 10 and
// 390 as well: a border shrinks alike in both directions.
TEST(DrawListTest, BordersKeepTheirThicknessUntilTheyNoLongerFit) {
    const struct {
        Vec2 size;
        // A part is a fraction of the rectangle and cuts the finished sprite without squeezing it.
        // Half of 400 ends at 200, with the left border still 30 wide and no right border. A part
        // without width gives no vertices at all.
        Rect part;
        std::set<int> columns;
    } cases[] = {
        {{400, 100}, {{0, 0}, {1, 1}}, {0, 30, 370, 400}},
        {{400, 20}, {{0, 0}, {1, 1}}, {0, 10, 390, 400}},
        {{400, 100}, {{0, 0}, {0.5f, 1}}, {0, 30, 200}},
        {{400, 100}, {{0, 0}, {0, 1}}, {}},
    };
    for (const auto& [size, part, columns] : cases) {
        DrawList list;
        list.AddSprite(TestSprite(30), {}, {Vec2(0), size}, {.part = part});
        EXPECT_EQ(Columns(list), columns);
    }
}

// The projection sends (x, y) to (500 + x - y, 400 + x + y), so the square becomes a diamond with
// corners at (500, 400), (600, 500), (500, 600) and (400, 500) and an area of 20000. The clip from
// 450 to 550 takes off the left and right tips, each a triangle 50 deep and 100 wide at its base,
// which is 2500.
TEST(DrawListTest, ClippingCutsATurnedSpriteWithoutSlidingItsPicture) {
    const Projection diamond{{1, 1}, {-1, 1}, {500, 400}};
    DrawList list;
    list.SetClip({{450, 0}, {550, 2000}});
    list.AddSprite(TestSprite(), diamond, {Vec2(0), Vec2(100)});

    EXPECT_NEAR(CoveredArea(list), 20000 - 2 * 2500, 1);
    // In level 0 a uv times 100 is the point of the sprite that a vertex shows. Projecting that
    // point must lead back to the vertex, also for corners that the clip has made, or the picture
    // would be stretched or shifted along the cut.
    for (const DrawList::Vertex& vertex : list.Vertices())
        EXPECT_LT(glm::distance(diamond.Point(vertex.uv * 100.0f), vertex.position), 0.01f);
}

// Edges that merely touch the clip count as inside: a sprite from 290 to 300 keeps its 100 square
// pixels. Half a pixel further, 9.5 by 10 remains, which is 95. The cases go round all four sides,
// since each has a comparison of its own to get wrong.
TEST(DrawListTest, OnlyAQuadWhollyInsideTheClipGoesInUncut) {
    // A sprite 10 pixels square that touches each edge of the clip from inside, and then reaches half a pixel past it.
    const Rect clip{{100, 200}, {300, 500}};
    const struct {
        Vec2 corner;
        float area;
    } cases[] = {
        {{100, 300}, 100}, {{99.5f, 300}, 95},  {{290, 300}, 100}, {{290.5f, 300}, 95},
        {{200, 200}, 100}, {{200, 199.5f}, 95}, {{200, 490}, 100}, {{200, 490.5f}, 95},
    };
    for (const auto& [corner, area] : cases) {
        DrawList list;
        list.SetClip(clip);
        list.AddSprite(TestSprite(), {}, {corner, corner + Vec2(10)});
        EXPECT_NEAR(CoveredArea(list), area, 1e-3f) << corner.x << ", " << corner.y;
        for (const DrawList::Vertex& vertex : list.Vertices())
            EXPECT_TRUE(vertex.position.x >= clip.min.x && vertex.position.y >= clip.min.y &&
                        vertex.position.x <= clip.max.x && vertex.position.y <= clip.max.y)
                << corner.x << ", " << corner.y;
    }
    // A corner that is not a number is inside no clip, so such a letter goes the careful way, which leaves it out.
    DrawList list;
    list.SetClip(clip);
    list.AddField({}, {{std::numeric_limits<float>::quiet_NaN(), 300}, {210, 310}}, {Vec2(0), Vec2(1)}, Color::white,
                  {1, 0});
    EXPECT_TRUE(list.Vertices().empty());
}

// The rectangle is 600 by 120 with its middle at x = 400, and half way through the shine the band
// has to lie there. The area must come to 72000 exactly once, so the light has to be part of the
// sprite's own quads and not a second layer over them.
TEST(DrawListTest, AShineLightsABandAndCoversEachPixelOnce) {
    DrawList list;
    list.AddSprite(TestSprite(30), {}, {{100, 100}, {700, 220}}, {.shine = 0.5f});

    EXPECT_NEAR(CoveredArea(list), 600 * 120, 1);
    const auto lit = [](const DrawList::Vertex& vertex) { return vertex.glow[0] > 0; };
    EXPECT_TRUE(std::ranges::any_of(list.Vertices(), lit));
    // No lit vertex may lie more than 100 from the middle. Without the check before it, a list
    // with no light at all would pass this one too.
    for (const DrawList::Vertex& vertex : list.Vertices())
        EXPECT_FALSE(lit(vertex) && std::abs(vertex.position.x - 400) > 100);
}

// The sprite has one texel to a unit, so at 0.6 about 1.7 texels fall on a pixel and the finest
// level still serves, while 0.41 gives about 2.4 and moves on to level 1. The first vertex carries
// the lower corner of its level's uv, which equals the level's number.
TEST(DrawListTest, ASmallerWindowGetsACoarserLevel) {
    for (const auto& [windowScale, level] : {std::pair{1.0f, 0}, {0.6f, 0}, {0.41f, 1}, {0.2f, 2}, {0.01f, 3}}) {
        DrawList list;
        list.Begin(windowScale);
        list.AddSprite(TestSprite(), {}, {Vec2(0), Vec2(100)});
        EXPECT_EQ(list.Vertices()[0].uv.x, level) << windowScale;
    }
}

// Five quads go in and only the first may be opaque. Each of the others lacks one condition: the
// second is small, the third half transparent, the fourth additive, and the last has a middle that
// is not solid. They follow each other without a change of kind and so share one batch, which
// starts after the first quad's four vertices.
TEST(DrawListTest, OnlyLargeSolidQuadsSkipBlending) {
    const Sprite solid = TestSprite(0, Sprite::Middle::Opaque);
    const Rect screen{Vec2(0), screenSize};
    DrawList list;
    list.AddSprite(solid, {}, screen);
    list.AddSprite(solid, {}, {Vec2(0), Vec2(50)});
    list.AddSprite(solid, {}, screen, {.color = Color::black.WithAlpha(0.5f)});
    list.AddSprite(solid, {}, screen, {.additive = true});
    list.AddSprite(TestSprite(), {}, screen);

    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_TRUE(list.Batches()[0].opaque);
    EXPECT_FALSE(list.Batches()[1].opaque);
    EXPECT_EQ(list.Batches()[1].firstVertex, 4u);
    EXPECT_EQ(list.Batches()[1].quadCount, 4u);
}

TEST(DrawListTest, ABatchEndsWhenFullOrWhenTheKindOfQuadChanges) {
    const Sprite solid = TestSprite(0, Sprite::Middle::Opaque);
    // Five more than fit, so the small quads must spill into a second batch of the same kind.
    const std::size_t many = DrawList::maxBatchQuads + 5;
    // Quads repeat their place after 1000, but neighbours differ, so a quad that is lost or
    // written twice shifts those behind it and shows up in the count below.
    const auto place = [](std::size_t quad) { return Vec2(static_cast<float>(quad % 1000)); };
    DrawList list;
    // The second frame reuses the room that the first grew.
    for (int frame = 0; frame < 2; ++frame) {
        // Begin must empty the list. If anything stayed from the first frame, the second would
        // have more than four batches.
        list.Begin(1);
        for (std::size_t quad = 0; quad < many; ++quad)
            list.AddSprite(solid, {}, {place(quad), place(quad) + 1.0f});
        list.AddSprite(solid, {}, {Vec2(0), screenSize});
        list.AddSprite(solid, {}, {Vec2(0), screenSize}, {.additive = true});

        // Quads one pixel square are too small to count as opaque, even from a solid sprite. The
        // full-screen quad then starts an opaque batch, and the additive one goes back to
        // blending, which starts another.
        const std::array<std::pair<std::size_t, bool>, 4> expected{
            {{DrawList::maxBatchQuads, false}, {5, false}, {1, true}, {1, false}}};
        ASSERT_EQ(list.Batches().size(), expected.size());
        std::size_t firstVertex = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(list.Batches()[i].firstVertex, firstVertex);
            EXPECT_EQ(list.Batches()[i].quadCount, expected[i].first);
            EXPECT_EQ(list.Batches()[i].opaque, expected[i].second);
            // Batches lie end to end in the vertices, so each starts four vertices for every quad
            // after the one before it.
            firstVertex += 4 * expected[i].first;
        }
        ASSERT_EQ(list.Vertices().size(), firstVertex);
        std::size_t misplaced = 0;
        for (std::size_t quad = 0; quad < many; ++quad)
            misplaced += list.Vertices()[4 * quad].position != place(quad);
        EXPECT_EQ(misplaced, 0u);
    }
}

// The brushes change from one sprite to the next while sprite and place stay the same, so colours
// kept over from the sprite before would show. The last brush equals the first and comes right
// after a flash and an additive brush.
TEST(DrawListTest, SpritesInARowTakeTheirOwnColours) {
    using Bytes = DrawList::Bytes;
    struct Case {
        Brush brush;
        Bytes color;
        Bytes glow;
    };
    // A flash goes into the glow, with a glow alpha of 0. An additive brush leaves the colour at
    // zero in all four bytes, alpha included, so it covers nothing of what lies beneath.
    const std::array<Case, 5> cases{
        {{{}, {255, 255, 255, 255}, {}},
         {{.color = Color::black}, {0, 0, 0, 255}, {}},
         {{.color = Color::black, .flash = Color::white}, {0, 0, 0, 255}, {255, 255, 255, 0}},
         {{.color = Color::black, .flash = Color::white, .additive = true}, {}, {255, 255, 255, 0}},
         {{}, {255, 255, 255, 255}, {}}}};
    DrawList list;
    for (const Case& step : cases)
        list.AddSprite(TestSprite(), {}, {Vec2(0), Vec2(10)}, step.brush);

    ASSERT_EQ(list.Vertices().size(), 4 * cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(list.Vertices()[4 * i].color, cases[i].color) << i;
        EXPECT_EQ(list.Vertices()[4 * i].glow, cases[i].glow) << i;
    }
}

// Colours are stored already multiplied by their alpha, and each channel is limited to 1 before
// that. A red of 1.2 at alpha 0.5 becomes 0.5 and then 128; multiplying first would give 0.6 and
// 153.
TEST(DrawListTest, ColoursAreClampedWeighedByTheirAlphaAndRounded) {
    // Adding a half before the cut to a whole number rounds to the nearest byte, so 127.5 goes up
    // to 128. Negative channels end at 0 here, as the callers limit only the upper end.
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255 + 0.5f);
    };
    Random dice(3);
    DrawList list;
    for (int i = 0; i < 300; ++i) {
        // Some channels lie out of range, and some halfway between two bytes.
        const Color color{dice.Range(-0.2f, 1.2f), (static_cast<float>(dice.Range(0, 255)) + 0.5f) / 255, dice.Value(),
                          dice.Range(0.01f, 1.1f)};
        list.AddSprite(TestSprite(), {}, {Vec2(0), Vec2(10)}, {.color = color});
        const float alpha = std::min(color.a, 1.0f);
        const DrawList::Bytes expected{byte(std::min(color.r, 1.0f) * alpha), byte(std::min(color.g, 1.0f) * alpha),
                                       byte(std::min(color.b, 1.0f) * alpha), byte(alpha)};
        // The last vertex belongs to the sprite just added, since the list grows through all 300
        // rounds without a Begin.
        EXPECT_EQ(list.Vertices().back().color, expected) << i;
    }
}

// Two lists get the same scale, clip and particles, one through AddSprite and one through
// AddStamp, and must end up with the same bytes. This ties the two ways together: a change to how
// a sprite is cut, coloured or left out has to reach the stamp as well.
TEST(DrawListTest, AStampPaintsWhatAPlainBrushWould) {
    const std::array sprites{TestSprite(), TestSprite(0, Sprite::Middle::Opaque), TestSprite(0, Sprite::Middle::Clear),
                             TestSprite(30, Sprite::Middle::Opaque)};
    Random dice(7);
    // Sizes, scales and alphas of exactly nothing are common at the ends of a particle's life.
    const auto sometimesNothing = [&](float value) { return dice.Value() < 0.1f ? 0.0f : value; };
    DrawList bySprite;
    DrawList byStamp;
    for (int round = 0; round < 40; ++round) {
        const float windowScale = dice.Range(0.05f, 2.0f);
        bySprite.Begin(windowScale);
        byStamp.Begin(windowScale);
        const Rect clip{{dice.Range(-100.0f, 400.0f), dice.Range(-100.0f, 400.0f)}, screenSize};
        bySprite.SetClip(clip);
        byStamp.SetClip(clip);
        for (const Sprite& sprite : sprites) {
            // Some rectangles are empty, and some particles have shrunk to nothing, faded out or left the screen.
            const Vec2 corner{dice.Range(-60.0f, 10.0f), dice.Range(-60.0f, 10.0f)};
            const Rect rect{corner, corner + Vec2(sometimesNothing(dice.Range(-5.0f, 120.0f)),
                                                  sometimesNothing(dice.Range(0.0f, 120.0f)))};
            // A stamp is made from sprite and rectangle alone, before any projection or colour is
            // known, and then serves all 30 particles.
            const DrawList::Stamp stamp = DrawList::MakeStamp(sprite, rect);
            for (int particle = 0; particle < 30; ++particle) {
                const Vec2 right = UnitVector(dice.Range(0.0f, 360.0f)) * sometimesNothing(dice.Range(-0.2f, 30.0f));
                // The second axis is the first turned by a quarter and equally long, so particles
                // turn and scale evenly but are never skewed. A negative scale amounts to half a
                // turn.
                const Projection projection{
                    right, {-right.y, right.x}, {dice.Range(-500.0f, 1600.0f), dice.Range(-500.0f, 2900.0f)}};
                const Color color{dice.Value(), dice.Range(0.0f, 1.5f), dice.Value(),
                                  sometimesNothing(dice.Range(-0.2f, 1.2f))};
                // A flash in the same colour just before must not lend a particle its shading.
                if (particle % 5 == 0)
                    for (DrawList* list : {&bySprite, &byStamp})
                        list->AddSprite(sprite, projection, rect,
                                        {.color = color, .flash = Color::white.WithAlpha(0.5f), .borderScale = 0});
                // A stamp has no say over borders, so the brush it is measured against sets their
                // scale to 0. This matters for the last sprite, the one with borders of 30.
                bySprite.AddSprite(sprite, projection, rect, {.color = color, .borderScale = 0});
                byStamp.AddStamp(stamp, projection, color);
            }
        }
        // The sizes must agree before the bytes are compared, as memcmp reads the same length from
        // both lists.
        ASSERT_EQ(byStamp.Vertices().size(), bySprite.Vertices().size()) << round;
        // Comparing bytes is stricter than comparing numbers: 0 and -0 are equal as floats but
        // differ here. The stamp therefore has to do its sums in a way that gives the very same
        // result.
        EXPECT_EQ(std::memcmp(byStamp.Vertices().data(), bySprite.Vertices().data(), bySprite.Vertices().size_bytes()),
                  0)
            << round;
        ASSERT_EQ(byStamp.Batches().size(), bySprite.Batches().size()) << round;
        for (std::size_t i = 0; i < bySprite.Batches().size(); ++i) {
            EXPECT_EQ(byStamp.Batches()[i].quadCount, bySprite.Batches()[i].quadCount) << round;
            EXPECT_EQ(byStamp.Batches()[i].opaque, bySprite.Batches()[i].opaque) << round;
        }
    }
}

} // namespace
} // namespace fk
