/*
 * Feeds hand-made SDL events through the translator and checks the pointer state that the engine
 * sees a frame later.
 */
#include "host/InputTranslator.h"

#include "engine/input/Input.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

class WindowInput : public EngineTest {
protected:
    void Send(const SDL_Event& event) {
        translator.Handle(event, Letterbox(windowSize));
        Step();
    }

    void Press(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT) {
        // SDL_Event is a union whose members all begin with the type, so filling `button` also
        // sets the event's own type.
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}});
    }

    InputTranslator translator;
    /// The game fills the columns from 625 to 1000, at three logical pixels to one.
    Vec2i windowSize{1625, 812};
};

TEST_F(WindowInput, OnlyALeftPressInsideTheLetterboxCounts) {
    // Column 600 lies in the bar left of 625. The right click below hits the very spot where a
    // left click then counts.
    Press(600, 100);
    EXPECT_FALSE(input::PointerHeld());
    Press(700, 100, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(input::PointerHeld());

    Press(700, 100);
    EXPECT_TRUE(input::PointerPressed());
    // (700 - 625) * 3 = 225. Rows count down from the top and logical heights up from the bottom,
    // hence the subtraction of 100 * 3.
    EXPECT_NEAR(input::PointerPosition().x, 225, 2);
    EXPECT_NEAR(input::PointerPosition().y, screenSize.y - 300, 2);
}

TEST_F(WindowInput, LosingFocusReleasesThePointer) {
    Press(700, 100);
    // No button-up event is sent; the loss of focus has to do the release.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(input::PointerReleased());
}

} // namespace
} // namespace fk
