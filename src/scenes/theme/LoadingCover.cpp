/*
 * Builds the cover shown while the game loads, layered from the backdrop up to a pulsing label,
 * and puts one CanvasGroup on its canvas.
 */
#include "scenes/theme/LoadingCover.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/widgets/UIAnimation.h"

namespace fk {
namespace {

void Breathe(Label& label) {
    // The label has its own group, so its fade does not touch the group of the whole cover.
    label.gameObject().AddComponent<CanvasGroup>();
    auto& animation = label.gameObject().AddComponent<UIAnimation>();
    // One way only. Down to 0.45 and back again takes 1.2 seconds, and it goes on while game time
    // is stopped.
    animation.Duration = 0.6f;
    animation.IgnoreTimeScale = true;
    animation.Animations = {{.AnimationType = AnimationType::Fade,
                             .EaseType = Ease::InOutSine,
                             .LoopCount = Tween::forever,
                             .LoopType = LoopType::Yoyo,
                             .fadeStart = 1,
                             .fadeEnd = 0.45f}};
}

} // namespace

LoadingScreen& BuildLoadingCover(Parent parent) {
    GameObject& canvas = Overlay(parent, "LoadingCover", theme::order::cover);
    // Makes the backdrop take presses, which would otherwise reach what lies under the cover.
    Backdrop(canvas, theme::skyTop, theme::skyBottom).raycastTarget = true;
    Rays(canvas, Centre(0, 220, 1500, 1500), theme::white.WithAlpha(0.16f));
    Picture(canvas, "ui/logo", Centre(0, 260, 470, 630));
    Text(canvas, "Fretkeep", Centre(0, -190, 1000, 240), {.size = 180, .color = theme::lightGold});
    Breathe(Text(canvas, "Loading...", Bottom(0, 300, 600, 80), {.size = 52, .color = theme::pale}));

    auto& cover = canvas.AddComponent<LoadingScreen>();
    cover.canvasGroup = canvas.AddComponent<CanvasGroup>();
    return cover;
}

} // namespace fk
