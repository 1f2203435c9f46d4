#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fk {

class ButtonCool;
class ButtonPurchase;
class CanvasGroup;
class GradientUIBackground;
class Image;
class Label;
class RectTransform;

/// The widgets that every popup has.
class PopupRefHolder : public Component {
public:
    /// The dimmer behind the content.
    Ref<Image> background;
    /// The panel that scales and slides.
    Ref<RectTransform> cont;
    Ref<Label> contentText;
    Ref<Label> titleText;
    Ref<ButtonCool> slidingButtonClose;
    Ref<ButtonCool> baseButtonClose;
    Ref<CanvasGroup> canvas;
    Ref<ButtonPurchase> baseButtonPurchase;
    Ref<ButtonCool> baseButtonCool;
    std::vector<Ref<GradientUIBackground>> gradientUIBackgrounds;
};

} // namespace fk
