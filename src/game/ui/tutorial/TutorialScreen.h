#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fk {

class ButtonCool;
class CanvasGroup;
class Image;
class Label;

/// One panel of a tutorial.
class TutorialPart : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    /// The delay has no effect.
    void Show(float delay, bool skipAnim);
    void Hide() { SetObjectActive(false); }
};

/// An overlay that reveals its title, its panels one by one, and then a continue button.
class TutorialScreen : public Component {
public:
    // The tutorials' names in the save.
    static constexpr char FirstGameplayTutoName[] = "FirstGameplayTuto";
    static constexpr char MainMenuTutoName[] = "MainMenuTuto";

    std::vector<Ref<TutorialPart>> parts;
    Ref<ButtonCool> buttonContinue;
    Ref<Image> background;
    Ref<Label> title;
    /// Between two parts.
    float delay = 0.9f;

    void Show();
    void Hide() { SetObjectActive(false); }

private:
    Routine AnimShow();
};

} // namespace fk
