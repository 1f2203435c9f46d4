#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/data/UpgradeData.h"

#include <optional>

namespace fk {

class Image;
class Label;
class RectTransform;

enum class CharacterUpgradeItemState { Locked, Unlocked, Collected };

/// An upgrade's card on the skill wheel: the steps bought of it, and the bonus that they add up to.
class MainMenuUpgradesItem : public Component {
public:
    Ref<GameObject> lockedCont;
    Ref<GameObject> unlockedCont;
    Ref<Image> typeIcon;
    Ref<Image> bg;
    Ref<Label> titleText;
    Ref<Label> valueText;
    Ref<Label> levelText;
    Ref<Image> maxLevelCheck;
    Color maxLevelPastilleColor;
    Ref<Image> highlight;
    /// Plays when it is activated.
    Ref<GameObject> levelupFX;
    CharacterUpgradeItemState state = CharacterUpgradeItemState::Locked;
    Ref<RectTransform> rectTransform;

    void Init(const MenuUpgradeData& upgrade) { Init(upgrade, nullptr); }
    void Init(const XPUpgradeData& upgrade) { Init(upgrade, &upgrade); }
    void Refresh();
    void RefreshEditor() { Refresh(); }
    void OnUpgrade();
    void PlayFX();

    void Blink(float duration);
    void FadeOutHighlight(float duration);
    void Highlight(bool instant);
    void UnHighlight();

    UpgradeType Type() const { return upgradeData->Type; }
    const UpgradeData* Data() const { return upgradeData; }
    /// Whether the roulette may pass over it, as a card that a later step could still land on.
    bool HasStepsLeft() const;

private:
    void Init(const UpgradeData& upgrade, const XPUpgradeData* asInRun);
    int StepsBought() const;
    bool IsUnlockedAtStart() const { return inRunData && inRunData->UnlockedAtStart; }
    void LightUp();
    Tween Swell(float amount, float duration);

    const UpgradeData* upgradeData = nullptr;
    /// The same, when it is an in-run upgrade.
    const XPUpgradeData* inRunData = nullptr;
    std::optional<Color> baseColor;
};

} // namespace fk
