#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace fk {

class CanvasGroup;
class Image;
class Label;
class Notification;

/// The progress track's summary in the top bar: the level, how far the experience goes toward the next, and a badge
/// while there is something to do on the track. A tap opens the track's screen.
class ProgressTrackCartel : public Component {
public:
    Ref<CanvasGroup> content;
    Ref<Image> fillBar;
    Ref<Label> experienceText;
    Ref<Notification> notification;
    /// Where the bank flies track experience to.
    Ref<Transform> animAnchor;

    float initialDelay = 1;
    float barfillDuration = 0.5f;
    Ease barfillEase = Ease::InOutCirc;
    float disappearDuration = 0.5f;

    /// Leaves the cartel hidden for as long as the track is closed.
    void Init();
    void UpdateVisual();
    void Refresh() { UpdateVisual(); }
    void Hide();
    void OnClick();
    bool ShowNotif() const;
    Transform& GetFillBar() const;

    /// Shows the bar growing toward `nextLevel`.
    void ShowInGameAnimated(int nextLevel, float fromAdvancement, float toAdvancement, bool disappearAfter);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine AnimateInGame(int nextLevel, float fromAdvancement, float toAdvancement, bool disappearAfter);
    Tween Kept(Tween tween) { return tweens.emplace_back(tween); }

    int currentLevel = 0;
    float currentAdvancement = 0;
    std::vector<Tween> tweens;
    RoutineHandle inGameAnimation;
};

} // namespace fk
