/*
 * Stretches fill by its anchors alone: at 0.3, RightToLeft spans 0.7 to 1, and the zero size delta
 * adds nothing to that.
 */
#include "engine/ui/Slider.h"

namespace fk {

void Slider::SetValue(float share) {
    value = Clamp01(share);
    Rect span{Vec2(0), Vec2(1)};
    switch (direction) {
    case Direction::LeftToRight: span.max.x = value; break;
    case Direction::RightToLeft: span.min.x = 1 - value; break;
    case Direction::TopToBottom: span.min.y = 1 - value; break;
    }
    fill->SetAnchors(span.min, span.max);
    fill->SetSizeDelta(Vec2(0));
}

} // namespace fk
