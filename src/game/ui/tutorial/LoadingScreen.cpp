/*
 * Fades a cover over scene changes and, where the flag is set, loads the next scene by itself.
 * Start waits for the analytics signal, LoadScene answers it and runs Boot, and Boot picks the
 * scene and keeps the handle that LoadingProgress reads.
 */
#include "game/ui/tutorial/LoadingScreen.h"

#include "engine/platform/Analytics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/progress/SaveManager.h"
#include "game/ui/tutorial/TutorialScreen.h"

namespace fk {

void LoadingScreen::Start() {
    if (shouldAutoLoadScene)
        analytics::initializationFinished.Add(*this, &LoadingScreen::LoadScene);
}

void LoadingScreen::LoadScene(bool /*adConsent*/, bool /*trackingConsent*/) {
    // Unsubscribing first keeps a repeated signal from starting a second load.
    analytics::initializationFinished.Remove(*this);
    StartRoutine(Boot());
}

Routine LoadingScreen::Boot() {
    co_await Seconds(0.25f);
    if (!SaveManager::get->GetTutoSeen(TutorialScreen::FirstGameplayTutoName))
        autoLoadSceneID = firstGameplaySceneID;
    sceneLoading = World::Current().LoadSceneAsync(autoLoadSceneID);
}

void LoadingScreen::Show(bool instant) {
    // A fade-out still under way would take the cover down again.
    tween::Kill(*canvasGroup);
    SetObjectActive(true);
    canvasGroup->alpha = instant ? 1 : 0;
    if (!instant)
        tween::Fade(*canvasGroup, 1, 0.2f).Eased(Ease::InQuad);
}

void LoadingScreen::Hide(bool /*instant*/, float delay) {
    // The object stays active through the delay and the fade: a delay of 1 switches it off after
    // 1.25 seconds.
    tween::Fade(*canvasGroup, 0, 0.25f).Eased(Ease::InQuad).Delay(delay).OnComplete([this] { SetObjectActive(false); });
}

} // namespace fk
