/*
 * Turns SDL events into pointer, wheel, text and key calls on the engine's input, converting
 * window positions to logical ones on the way. Both button events and a loss of focus go through
 * SetHeld, so presses and releases reach the engine in strict alternation.
 */
#include "host/InputTranslator.h"

#include "engine/input/Input.h"

#include <utility>

namespace fk {

void InputTranslator::Handle(const SDL_Event& event, const Letterbox& letterbox) {
    const auto centreOfPixel = [&](int x, int y) { return letterbox.ToLogical(Vec2(x, y) + 0.5f); };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        position = centreOfPixel(event.motion.x, event.motion.y);
        input::feed::MovePointer(position);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        position = centreOfPixel(event.button.x, event.button.y);
        // A press on the bars would reach whatever waits just off the screen.
        SetHeld(event.type == SDL_MOUSEBUTTONDOWN && (held || Rect{.max = screenSize}.Contains(position)));
        break;
    case SDL_MOUSEWHEEL: input::feed::TurnWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN: PressKey(event.key); break;
    case SDL_TEXTINPUT: input::feed::Type(event.text.text); break;
    case SDL_WINDOWEVENT:
        // The button may come up over another window, and that event might never arrive.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            SetHeld(false);
        break;
    default: break;
    }
}

void InputTranslator::SetHeld(bool down) {
    // Nothing is sent when the state stays the same, as when the button comes up after focus was
    // lost.
    if (std::exchange(held, down) == down)
        return;
    if (down)
        input::feed::Press(position);
    else
        input::feed::Release(position);
}

// Held backspace and enter repeat; a held letter counts once.
void InputTranslator::PressKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE)
        input::feed::Type("\b");
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        input::feed::Type("\n");
    else if (key >= SDLK_a && key <= SDLK_z && !event.repeat)
        input::feed::PressKey(static_cast<char>(key));
}

} // namespace fk
