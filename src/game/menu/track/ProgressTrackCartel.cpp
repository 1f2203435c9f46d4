/*
 * Shows the player's level and experience in the menu, and plays a timed animation of the bar on
 * request. While enabled it listens for applied experience, and each UpdateVisual copies the level
 * and advancement from the manager, redraws and refreshes the badge. The badge asks ShowNotif,
 * which works on that copied advancement, so UpdateVisual has to run after a change.
 */
#include "game/menu/track/ProgressTrackCartel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/ui/widgets/Notification.h"

namespace fk {

void ProgressTrackCartel::Init() {
    SetObjectActive(R::get->progressTrackManager->isEnabled());
    UpdateVisual();
    notification->Init();
    notification->Setup([this] { return ShowNotif(); });
}

void ProgressTrackCartel::OnEnable() {
    ProgressTrackManager::onApplyExperience.Add(*this, &ProgressTrackCartel::UpdateVisual);
}

void ProgressTrackCartel::OnDisable() {
    ProgressTrackManager::onApplyExperience.Remove(*this);
}

void ProgressTrackCartel::UpdateVisual() {
    const ProgressTrackManager& track = *R::get->progressTrackManager;
    currentLevel = track.playerLevel;
    currentAdvancement = track.GetTotalAdvancementTowardNextLevel();
    // A level of 0 is shown as 1.
    experienceText->text = std::to_string(std::max(currentLevel, 1));
    fillBar->fillAmount = currentAdvancement;
    notification->Refresh();
}

bool ProgressTrackCartel::ShowNotif() const {
    // No badge during a game, nor while the track's own screen is open.
    if (R::get->mode != Mode::Menu || R::get->mainMenu->progressTrackMenu->visible())
        return false;
    const ProgressTrackManager& track = *R::get->progressTrackManager;
    // Experience goes on piling up at the last level, with nothing to spend it on.
    if (currentAdvancement >= 1 && track.playerLevel < track.levelMaximum())
        return true;
    // True while a reached level's reward is uncollected. At level 5 with 4 collected, 4 < 5
    // holds; at level 12 of at most 10 with 10 collected, 10 < 10 doesn't, so levels past the last
    // never ask for attention.
    return track.playerLevel > 1 && track.levelLastRewardCollected < std::min(track.playerLevel, track.levelMaximum());
}

void ProgressTrackCartel::OnClick() {
    if (R::get->mode != Mode::Menu)
        return;
    notification->Refresh();
    R::get->mainMenu->progressTrackMenu->Show();
}

void ProgressTrackCartel::Hide() {
    content->SetObjectActive(false);
    notification->Refresh();
}

Transform& ProgressTrackCartel::GetFillBar() const {
    return fillBar->transform();
}

void ProgressTrackCartel::ShowInGameAnimated(int nextLevel, float fromAdvancement, float toAdvancement,
                                             bool disappearAfter) {
    // Two animations would fight over the same bar and text. Stopping the routine doesn't deal
    // with the tweens it started; AnimateInGame kills those itself.
    inGameAnimation.Stop();
    inGameAnimation = StartRoutine(AnimateInGame(nextLevel, fromAdvancement, toAdvancement, disappearAfter));
}

Routine ProgressTrackCartel::AnimateInGame(int nextLevel, float fromAdvancement, float toAdvancement,
                                           bool disappearAfter) {
    constexpr float lingerTime = 2;
    // A bar that starts full has nothing to grow, so the fill is skipped.
    const bool hasRoom = fromAdvancement < 1;
    content->SetObjectActive(true);
    for (const Tween& started : tweens)
        started.Kill();
    tweens.clear();
    // A punch that was cut short leaves it swollen.
    content->transform().SetLocalScale(1);
    fillBar->fillAmount = fromAdvancement;
    experienceText->text = std::to_string(hasRoom ? nextLevel - 1 : nextLevel);
    co_await Seconds(initialDelay);

    // Not awaited, so the punch plays while the bar fills.
    Kept(tween::PunchScale(content->transform(), 0.1f, 0.3f));
    // An earlier run may have faded the content to 0. Until this line it is active but keeps that
    // alpha, so it then stays unseen during the initial delay.
    content->alpha = 1;
    if (hasRoom)
        co_await Kept(tween::FillAmount(*fillBar, toAdvancement, barfillDuration).Eased(barfillEase));
    experienceText->text = std::to_string(nextLevel - 1);
    if (!disappearAfter)
        co_return;

    co_await Seconds(lingerTime);
    co_await Kept(tween::Fade(*content, 0, disappearDuration));
    // Switched off only once the fade is over, or the fade would not be seen.
    content->SetObjectActive(false);
}

} // namespace fk
