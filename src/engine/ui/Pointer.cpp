/*
 * Turns the pointer's state into calls on the handlers of interface objects. DispatchPointer sends
 * a press, hold or release to its own function, and these share one gesture that lasts from press
 * to release. A press records what was hit, a hold may turn it into a drag, and a release ends the
 * drag or else may count as a click. Handlers are looked up from the hit object towards the root,
 * and all listening ones on the object found are called.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <functional>

namespace fk::ui {
namespace {

/// The life of one press, up to its release.
struct Gesture {
    Vec2 pressPosition{0};
    Ref<GameObject> pressed;
    Ref<GameObject> clickable;
    Ref<GameObject> dragged;
    bool isDrag = false;
} gesture;

PointerEvent CurrentEvent() {
    return {input::PointerPosition(), gesture.pressPosition};
}

GameObject* ObjectUnderPointer() {
    const Graphic* hit = HitTest(input::PointerPosition());
    return hit ? &hit->gameObject() : nullptr;
}

template <class Handler>
Handler* Listening(Component& component) {
    // Checked again before each call in Raise, so a handler that an earlier one disabled or doomed
    // is passed over.
    const bool listening = component.IsActiveAndEnabled() && !component.gameObject().IsDoomed();
    return listening ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
GameObject* NearestWith(GameObject* object) {
    const auto handles = [](const auto& component) { return Listening<Handler>(*component) != nullptr; };
    // The search begins with the object itself and yields null if nothing up to the root listens.
    while (object && std::ranges::none_of(object->Components(), handles))
        object = object->Parent();
    return object;
}

template <class Handler, class... Parameters, class... Arguments>
void Raise(GameObject* object, void (Handler::*callback)(Parameters...), const Arguments&... arguments) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        if (Handler* handler = Listening<Handler>(*object->Components()[i]))
            Guarded([&] { (handler->*callback)(arguments...); });
}

GameObject* NextDraggable(const GameObject& object) {
    return NearestWith<DragHandler>(object.Parent());
}

template <class Predicate>
bool AnyDragHandler(const GameObject& object, Predicate predicate) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const DragHandler* handler = Listening<DragHandler>(*component);
        return handler && std::invoke(predicate, *handler);
    });
}

GameObject& ChooseDragged(GameObject& nearest, Vec2 movement) {
    // One refusal on an object passes the drag on to the next draggable ancestor. If all of them
    // refuse, the nearest takes it after all.
    const auto refuses = [movement](const DragHandler& handler) { return !handler.WantsDrag(movement); };
    for (GameObject* object = &nearest; object; object = NextDraggable(*object))
        if (!AnyDragHandler(*object, refuses))
            return *object;
    return nearest;
}

void Press() {
    GameObject* hit = ObjectUnderPointer();
    // Assigning the whole gesture also clears the drag flag and the dragged object of the press
    // before.
    gesture = {.pressPosition = input::PointerPosition(), .pressed = hit, .clickable = NearestWith<ClickHandler>(hit)};
    for (GameObject* object = NearestWith<DragHandler>(hit); object; object = NextDraggable(*object)) {
        // A press that catches something moving does not count as a click. The question comes
        // before OnGrab, so that the answer describes the motion as the press found it.
        if (AnyDragHandler(*object, &DragHandler::IsInMotion))
            gesture.clickable = nullptr;
        Raise(object, &DragHandler::OnGrab);
    }
    Raise(NearestWith<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, CurrentEvent());
}

void Hold() {
    const Vec2 movement = input::PointerPosition() - gesture.pressPosition;
    if (!gesture.isDrag && glm::length(movement) >= dragThreshold) {
        // Without a drag handler the gesture never becomes a drag, so however far the pointer
        // strays, coming back to the same clickable object still gives a click.
        if (GameObject* nearest = NearestWith<DragHandler>(gesture.pressed.Get())) {
            gesture.isDrag = true;
            gesture.dragged = ChooseDragged(*nearest, movement);
            Raise(gesture.dragged.Get(), &DragHandler::OnBeginDrag, CurrentEvent());
        }
    }
    // Runs in the same frame as OnBeginDrag too. Until a drag starts, the reference is empty and
    // Raise does nothing.
    Raise(gesture.dragged.Get(), &DragHandler::OnDrag, CurrentEvent());
}

void Release() {
    if (gesture.isDrag)
        Raise(gesture.dragged.Get(), &DragHandler::OnEndDrag, CurrentEvent());
    else if (gesture.clickable && gesture.clickable.Get() == NearestWith<ClickHandler>(ObjectUnderPointer()))
        Raise(gesture.clickable.Get(), &ClickHandler::OnPointerClick, CurrentEvent());
}

} // namespace

Graphic* HitTest(Vec2 screenPoint) {
    for (Canvas* canvas : Canvas::OverlaysFrontToBack())
        if (Graphic* hit = canvas->HitTest(screenPoint))
            return hit;
    return nullptr;
}

bool IsPointerOverInterface() {
    return HitTest(input::PointerPosition()) != nullptr;
}

void DispatchPointer() {
    if (input::PointerPressed())
        Press();
    else if (input::PointerHeld())
        Hold();
    else if (input::PointerReleased())
        Release();
    // The wheel goes by what is under the pointer now, whatever the gesture is doing.
    if (input::Wheel() != 0)
        Raise(NearestWith<WheelHandler>(ObjectUnderPointer()), &WheelHandler::OnWheel, input::Wheel());
}

void ResetPointer() {
    // Forgets the press without raising OnEndDrag or a click; a pointer still held then has no
    // effect until it is pressed anew.
    gesture = {};
}

} // namespace fk::ui
