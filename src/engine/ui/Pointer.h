#pragma once

#include "engine/core/Math.h"

namespace fk {

class Graphic;

/// Where the pointer is and where it last went down, in screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

// A component receives pointer events by also deriving from these. An event starts at the frontmost raycast target
// under the pointer and goes to the nearest object, from there upward, that has an enabled handler for it.

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

class ClickHandler {
public:
    /// The pointer went down and up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// Refusing a drag that sets off this way passes it to the next object up. The nearest gets what all refuse.
    virtual bool WantsDrag(Vec2 /*movement*/) const { return true; }
    /// A press that catches something in motion is meant to stop it, and is no click.
    virtual bool IsInMotion() const { return false; }
    /// The pointer went down somewhere below this object; a drag may follow.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// On every frame of the drag, whether the pointer moved or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

namespace ui {

/// How far the pointer moves from its press before that is a drag.
inline constexpr float dragThreshold = 24;

/// The frontmost raycast target at a point of the screen.
Graphic* HitTest(Vec2 screenPoint);
/// Whether the interface is in the way of the pointer, so that the world below should ignore it.
bool IsPointerOverInterface();

// For the engine.
void DispatchPointer();
void ResetPointer();

} // namespace ui
} // namespace fk
