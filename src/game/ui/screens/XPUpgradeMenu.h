#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fk {

class ButtonPurchase;
class CanvasGroup;
class Image;
class Label;
class LayoutGroup;
class XPUpgradeCartel;
struct XPUpgrade;

/// The choice of upgrades at a level-up: the player picks one card, or pays for new ones. Time stands still while it
/// is open, so all of it moves on real time.
class XPUpgradeMenu : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> previousLevelText;
    Ref<Label> levelText;
    /// The banner.
    Ref<Transform> levelUpCont;
    Ref<ButtonPurchase> rerollButton;
    std::vector<Ref<XPUpgradeCartel>> cartels;
    Ref<Image> background;
    Ref<LayoutGroup> cartelsGroup;

    void Init();
    /// Cards beyond the last offer are hidden.
    void Setup(const std::vector<XPUpgrade>& upgrades, int newLevel);
    /// Cancels a hide that is under way. A reroll only deals the cards again.
    void Show(bool reroll);
    void Hide(bool instant, float delay = 0);
    void OnReroll();
    void HighlightChosen(const XPUpgradeCartel& chosen);

    /// From `Show` until the first tap on a card.
    bool IsAwaitingPick() const { return awaitingPick && gameObject().IsActiveInHierarchy(); }

private:
    void AnnounceLevel();
    void OfferReroll();

    bool awaitingPick = false;
};

} // namespace fk
