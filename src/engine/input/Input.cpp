/*
 * Holds back what the feed functions report until BeginFrame publishes it, so that queries answer
 * alike for a whole frame. Pointer events wait in a queue that may take several frames to drain,
 * while wheel, keys and text add up and are handed over at once.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>

namespace fk::input {
namespace {

struct PointerEvent {
    enum class Kind { Move, Press, Release };

    Kind kind;
    Vec2 position;
};

/// What adds up between two frames.
struct Gathered {
    float wheel = 0;
    std::string keys;
    std::string text;
};

struct State {
    std::deque<PointerEvent> queue;
    Gathered next;
    Gathered now;
    Vec2 position{0};
    bool held = false;
    bool wasHeld = false;
} state;

} // namespace

Vec2 PointerPosition() {
    return state.position;
}

bool PointerPressed() {
    return state.held && !state.wasHeld;
}

bool PointerHeld() {
    return state.held;
}

bool PointerReleased() {
    return state.wasHeld && !state.held;
}

float Wheel() {
    return state.now.wheel;
}

bool KeyPressed(char key) {
    return state.now.keys.find(key) != std::string::npos;
}

std::string_view TypedText() {
    return state.now.text;
}

void feed::MovePointer(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Move, position});
}

void feed::Press(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Press, position});
}

void feed::Release(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Release, position});
}

void feed::TurnWheel(float notches) {
    state.next.wheel += notches;
}

void feed::PressKey(char key) {
    state.next.keys += key;
}

void feed::Type(std::string_view text) {
    state.next.text += text;
}

void BeginFrame() {
    // Leaves `next` empty, so a key or a wheel turn counts for one frame only.
    state.now = std::exchange(state.next, {});
    state.wasHeld = state.held;
    const Vec2 before = state.position;
    // Ends once `held` flips: a press and release queued together take two frames. The rest of the
    // queue waits.
    while (!state.queue.empty() && state.held == state.wasHeld) {
        const PointerEvent event = state.queue.front();
        state.position = event.position;
        // A drag is seen held at its last point before it is let go there, however fast it was.
        if (event.kind == PointerEvent::Kind::Release && state.held && state.position != before)
            return;
        // A move leaves `held` alone, so a run of moves collapses into its last position.
        if (event.kind != PointerEvent::Kind::Move)
            state.held = event.kind == PointerEvent::Kind::Press;
        state.queue.pop_front();
    }
}

void Reset() {
    // Also forgets a held pointer, without PointerReleased ever reporting it.
    state = {};
}

} // namespace fk::input
