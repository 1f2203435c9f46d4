/*
 * Plays a toast as one routine whose tweens share an id, so that Show can stop everything from the
 * last message before it starts the next.
 */
#include "game/ui/widgets/InfoMessage.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace fk {

void InfoMessage::Init() {
    // Needed before the first Show; read during a rise, the position would be too low.
    basePos = transform().LocalPosition();
}

void InfoMessage::Show(std::string text) {
    canvasGroup->SetObjectActive(true);
    // An old routine left running would fade and switch off the new message too early.
    showCO.Stop();
    tween::Kill(MessageId());
    showCO = StartRoutine(ShowSequence(std::move(text)));
}

Routine InfoMessage::ShowSequence(std::string text) {
    contentText->text = std::move(text);
    canvasGroup->alpha = 0;
    transform().SetLocalPosition(basePos - worldUp * verticalMovement);
    tween::Fade(*canvasGroup, 1, 0.2f).Id(MessageId());
    tween::LocalMove(transform(), basePos, 0.3f).Eased(Ease::OutCirc).Id(MessageId());
    co_await Seconds(1);

    tween::Fade(*canvasGroup, 0, 0.2f).Eased(Ease::InQuad).Id(MessageId());
    // Outlasts the 0.2 s fade, so the text is gone before the object is switched off.
    co_await Seconds(0.3f);
    canvasGroup->SetObjectActive(false);
}

} // namespace fk
