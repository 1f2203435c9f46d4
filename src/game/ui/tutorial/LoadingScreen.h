#pragma once

#include "engine/scene/World.h"

namespace fk {

class CanvasGroup;

/// The cover that hides scene changes. In the boot scene it also starts the game, once the analytics are ready.
class LoadingScreen : public Component {
public:
    /// The build index that a player who has never played is sent to.
    static constexpr int firstGameplaySceneID = 2;

    Ref<CanvasGroup> canvasGroup;
    bool shouldAutoLoadScene = false;
    int autoLoadSceneID = 0;

    void Show(bool instant);
    /// Always fades, instant or not.
    void Hide(bool instant, float delay = 0);

    void LoadScene(bool adConsent, bool trackingConsent);
    float LoadingProgress() const { return sceneLoading.Progress(); }

private:
    void Start() override;

    Routine Boot();

    SceneLoad sceneLoading;
};

} // namespace fk
