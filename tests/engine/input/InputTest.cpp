/*
 * Feeds a press and a release within one frame and checks that they are played out over several:
 * pressed at 10, held at 90, released, and then nothing.
 */
#include "engine/input/Input.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

using Pointer = EngineTest;

TEST_F(Pointer, ADragShorterThanAFrameIsSeenAsAPressAMoveAndARelease) {
    input::feed::Press({10, 10});
    input::feed::Release({90, 10});

    Step();
    EXPECT_TRUE(input::PointerPressed());
    EXPECT_EQ(input::PointerPosition().x, 10);
    Step();
    EXPECT_TRUE(input::PointerHeld() && !input::PointerPressed());
    EXPECT_EQ(input::PointerPosition().x, 90);
    Step();
    EXPECT_TRUE(input::PointerReleased());
    Step();
    EXPECT_FALSE(input::PointerReleased() || input::PointerHeld());
}

} // namespace
} // namespace fk
