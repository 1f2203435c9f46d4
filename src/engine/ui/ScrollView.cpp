/*
 * Moves the content along one axis by drag, wheel and coasting. OnBeginDrag, OnDrag and OnEndDrag
 * leave behind a velocity, which LateUpdate lets Coast use up. The view's own moves go through
 * MoveTo, which notes them in lastPosition; a position that differs from that note was set by
 * other code, and stops the coasting.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"

namespace fk {
namespace {

/// The share of a drag beyond an end that the content follows.
constexpr float overdrag = 0.35f;
// Rates of decay, per second.
constexpr float friction = 2.5f;
constexpr float brakingPastEnd = 30;
constexpr float springBack = 14;
constexpr float velocitySmoothing = 20;

constexpr float restingSpeed = 10;
constexpr float fastestTappable = 400;
constexpr float wheelStep = 180;

// Exponential, so two short frames shrink a value as much as one long frame of the same total.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

float ScrollView::NormalizedPosition() const {
    const auto [atZero, atOne] = Ends();
    if (atZero == atOne)
        return axis == Axis::Vertical ? 1 : 0;
    return (Position() - atZero) / (atOne - atZero);
}

void ScrollView::SetNormalizedPosition(float position) {
    const auto [atZero, atOne] = Ends();
    // Place leaves lastPosition alone, so the next LateUpdate takes this for a move by code, stops
    // the coasting and clamps it.
    Place(Lerp(atZero, atOne, position));
}

void ScrollView::OnEnable() {
    dragging = false;
    velocity = 0;
    // Content left beyond an end now counts as moved by code, so the next LateUpdate puts it at
    // the end without a spring.
    lastPosition = Ends().Clamp(Position());
}

void ScrollView::LateUpdate() {
    if (dragging)
        return;
    if (!WasMovedByCode())
        return Coast(Time::RealDelta());
    // A glide back from beyond an end may start out there.
    const auto [atZero, atOne] = Ends();
    velocity = 0;
    // With ends at 250 and 50 and the last position at 30, a tween to 40 is let through, but one
    // to 20 stops at 30.
    MoveTo(std::clamp(Position(), std::min(atOne, lastPosition), std::max(atZero, lastPosition)));
}

void ScrollView::Coast(float seconds) {
    const float position = Position() + velocity * seconds;
    const float inside = Ends().Clamp(position);
    const float beyond = (position - inside) * Decay(springBack, seconds);
    velocity *= Decay(beyond == 0 ? friction : brakingPastEnd, seconds);
    if (std::abs(velocity) < restingSpeed)
        velocity = 0;
    MoveTo(std::abs(beyond) < 0.1f ? inside : inside + beyond);
}

bool ScrollView::WantsDrag(Vec2 movement) const {
    return std::abs(movement[Index()]) >= std::abs(movement[1 - Index()]);
}

// OnGrab zeroes the velocity, so this tells a catch from a tap only if asked first.
bool ScrollView::IsInMotion() const {
    return std::abs(velocity) > fastestTappable;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    Grip(Along(event.position));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // It was hidden and shown again since the drag began.
    if (!dragging)
        return;
    const float pointer = Along(event.position);
    const float before = Position();
    // Gripped at the former pointer, so that this frame's pointer movement still counts.
    if (WasMovedByCode())
        Grip(lastPointer);
    lastPointer = pointer;

    const float wanted = pointer + gripOffset;
    MoveTo(Lerp(Ends().Clamp(wanted), wanted, overdrag));
    // At 1/60 second about 72% of the old velocity stays, so it dies down while the pointer is
    // held still.
    if (const float seconds = Time::RealDelta(); seconds > 0)
        velocity = Lerp((Position() - before) / seconds, velocity, Decay(velocitySmoothing, seconds));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    if (!inertia)
        velocity = 0;
}

void ScrollView::OnWheel(float notches) {
    if (axis != Axis::Vertical || dragging)
        return;
    velocity = 0;
    MoveTo(Ends().Clamp(Position() - notches * wheelStep));
}

ScrollView::Travel ScrollView::Ends() const {
    const Rect view = RectOf(*this).LocalRect();
    const Rect inner = content->LocalRect();
    // For a view from -50 to 50 and content from -300 to 0 about its pivot, the ends are 250 and
    // 50; atOne is the lower, as Clamp requires.
    const float lowEndsMeet = view.min[Index()] - inner.min[Index()];
    const float highEndsMeet = view.max[Index()] - inner.max[Index()];
    if (highEndsMeet < lowEndsMeet)
        return {lowEndsMeet, highEndsMeet};
    const float rest = axis == Axis::Vertical ? highEndsMeet : lowEndsMeet;
    return {rest, rest};
}

float ScrollView::Along(Vec2 screenPoint) const {
    return transform().InverseTransformPoint({screenPoint, 0})[Index()];
}

void ScrollView::MoveTo(float position) {
    lastPosition = position;
    if (position != Position())
        Place(position);
}

void ScrollView::Place(float position) {
    Vec3 local = content->LocalPosition();
    local[Index()] = position;
    content->SetLocalPosition(local);
}

void ScrollView::Grip(float pointer) {
    const float inside = Ends().Clamp(Position());
    // Inverts the overdrag: content shown 35 beyond an end is gripped as if 100 beyond, so it does
    // not jump.
    gripOffset = inside + (Position() - inside) / overdrag - pointer;
    lastPointer = pointer;
    lastPosition = Position();
}

ScrollView& MakeScrollView(GameObject& view, Axis axis) {
    RectTransform& content = RectOf(view.CreateChild<RectTransform>("Content"));
    const Vec2 upperLeft{0, 1};
    const bool vertical = axis == Axis::Vertical;
    content.SetAnchors(vertical ? upperLeft : Vec2(0), vertical ? Vec2(1) : upperLeft);
    content.SetPivot(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
    content.SetSizeDelta(Vec2(0));

    // OnEnable reads content, which is assigned only after AddComponent returns, so the guard has
    // to span both.
    const World::Wiring wiring;
    if (!view.GetComponent<Graphic>())
        view.AddComponent<Image>().color = Color::clear;
    MakeRaycastTarget(view);
    view.AddComponent<RectClip>();
    auto& scroll = view.AddComponent<ScrollView>(axis);
    scroll.content = content;
    return scroll;
}

} // namespace fk
