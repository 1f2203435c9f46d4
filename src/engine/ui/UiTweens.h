#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace fk {

class CanvasGroup;
class Image;
class ScrollView;
class Slider;

} // namespace fk

/// The kinds of tween for interface elements.
namespace fk::tween {

Tween AnchoredMove(RectTransform& target, Vec2 to, float duration);
Tween AnchoredMoveX(RectTransform& target, float to, float duration);
Tween AnchoredMoveY(RectTransform& target, float to, float duration);
Tween SizeDelta(RectTransform& target, Vec2 to, float duration);

Tween FillAmount(Image& target, float to, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween SliderValue(Slider& target, float to, float duration);
/// To a normalised position.
Tween Scroll(ScrollView& target, float to, float duration);

} // namespace fk::tween
