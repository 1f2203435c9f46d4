/*
 * Renders a small scene into a picture and compares single pixels, which covers orientation,
 * blending, the flash material and the letterbox bars. World y points up and pixel rows run down,
 * with the world's origin at pixel (200, 140).
 */
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/driver/Screenshot.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

class Rendering : public EngineTest {
protected:
    // The base class has already started the engine, so there is a world to spawn into.
    Rendering() { Spawn<Camera>().background = Color::Hex(0x000080); }

    SpriteRenderer& AddSquare(Vec2 position, Vec2 size, Color color) {
        auto& square = Spawn<SpriteRenderer>();
        square.sprite = FindSprite("ui/pixel");
        square.color = color;
        square.SetSize(size);
        square.transform().SetPosition({position, 0});
        return square;
    }
};

TEST_F(Rendering, PaintsUprightAndBlendsInsideTheLetterbox) {
    // Spans heights 7 to 21, so it fills rows 0 to 70; an upside-down picture would swap red and
    // blue below. At 100 units wide it would also paint over the bars if nothing clipped it.
    AddSquare({0, 14}, {100, 14}, Color::red);
    AddSquare({-4, 0}, {3, 3}, Color::green.WithAlpha(0.5f));
    AddSquare({0, 0}, {3, 3}, Color::green).additive = true;
    AddSquare({4, 0}, {3, 3}, Color::green).material = {.flashColor = Color::white, .flashValue = 1};
    Step();

    // Ten pixels to a world unit, and the game between the columns 135 and 265.
    const Screenshot picture(*engine, {400, 280});
    EXPECT_EQ(picture.Pixel({200, 20}), 0xff0000u);
    EXPECT_EQ(picture.Pixel({200, 260}), 0x000080u);
    // Half of 255 is 127.5, so either rounding of the green is accepted.
    EXPECT_THAT(picture.Pixel({160, 140}), testing::AnyOf(0x008040u, 0x007f40u));
    // Additive green leaves the background's blue in place: 00ff00 + 000080.
    EXPECT_EQ(picture.Pixel({200, 140}), 0x00ff80u);
    EXPECT_EQ(picture.Pixel({240, 140}), 0xffffffu);

    const std::uint32_t bar = picture.Pixel({130, 20});
    EXPECT_THAT(bar, testing::Not(testing::AnyOf(0xff0000u, 0x000080u)));
    EXPECT_EQ(picture.Pixel({270, 260}), bar);
}

} // namespace
} // namespace fk
