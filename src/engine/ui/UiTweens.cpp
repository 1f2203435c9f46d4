/*
 * Builds tweens for interface elements. Property drives a getter and setter pair, so that each
 * step runs the setter's own work, such as rearranging children; Field is given a plain member
 * instead. The caller gets the Tween back.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace fk::tween {
namespace {

// The getter may be a member function or a lambda taking a Target pointer, as bind_front accepts
// both. T is deduced from the setter and the goal alike, so their types must match exactly.
template <class Target, class Getter, class T>
Tween Property(Target& target, Getter get, void (Target::*set)(T), T to, float duration) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

} // namespace

Tween AnchoredMove(RectTransform& target, Vec2 to, float duration) {
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween AnchoredMoveX(RectTransform& target, float to, float duration) {
    const auto x = [](const RectTransform* rect) { return rect->AnchoredPosition().x; };
    // SetAnchoredX keeps the y of that moment, so a tween of each axis can run together.
    return Property(target, x, &RectTransform::SetAnchoredX, to, duration);
}

Tween AnchoredMoveY(RectTransform& target, float to, float duration) {
    const auto y = [](const RectTransform* rect) { return rect->AnchoredPosition().y; };
    return Property(target, y, &RectTransform::SetAnchoredY, to, duration);
}

// Drives the delta: with 400 between the anchors, 100 ends at a size of 500.
Tween SizeDelta(RectTransform& target, Vec2 to, float duration) {
    return Property(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween FillAmount(Image& target, float to, float duration) {
    return Field(target, target.fillAmount, to, duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration) {
    return Field(target, target.alpha, alpha, duration);
}

Tween SliderValue(Slider& target, float to, float duration) {
    return Property(target, &Slider::Value, &Slider::SetValue, to, duration);
}

Tween Scroll(ScrollView& target, float to, float duration) {
    // The view takes such steps for moves by code, so they stop its coasting.
    return Property(target, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to, duration);
}

} // namespace fk::tween
