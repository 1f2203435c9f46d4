#pragma once

#include "engine/core/Curve.h"
#include "game/data/UpgradeData.h"
#include "game/menu/MainMenuTab.h"

#include <utility>
#include <vector>

namespace fk {

class ButtonPurchase;
class MainMenuUpgradesItem;
class RectTransform;
class ScrollView;

/// The page that sells the skill wheel's steps for gems. Their order is fixed; the roulette that plays before each is
/// revealed is only for show.
class SkillWheelMenu : public MainMenuTab {
public:
    // In the order of the permanent and of the in-run upgrades in the settings.
    std::vector<Ref<MainMenuUpgradesItem>> metaUpgradeCards;
    std::vector<Ref<MainMenuUpgradesItem>> shopUpgradeCards;
    Ref<GameObject> reachMaxPanel;
    Ref<ButtonPurchase> upgradeButton;
    Ref<ScrollView> scrollRect;
    /// The seconds that a blink lasts, over the roulette's progress.
    Curve randomSpeedCurve;
    /// The list's content, anchored to the bottom of its view.
    Ref<RectTransform> cont;

    void Init() override;
    void SetupNotifs() override;
    void UpdateUpgradeButtonAndMaxPanelStatus();
    void ShowUnlockButton();
    /// Called once the gems are paid.
    void OnUpgradeButtonClicked();
    void OnUpgradeButtonClickedNotEnoughCurrency();
    /// Brings a card as near to the middle of the view as the list's ends allow.
    void ScrollTo(const RectTransform& itemRectTransform, bool instant);

    bool CanUpgrade() const;

private:
    void DoUpgradeAnimation();
    Routine FakeRandomUpgradeCoroutine(UpgradeType realUpgrade);
    Routine HighlightRandomUpgradesCoroutine();
    std::vector<Ref<MainMenuUpgradesItem>> RouletteCandidates() const;
    Ref<MainMenuUpgradesItem> CardOf(UpgradeType upgrade) const;

    bool allUpgradesDone = false;
    /// In the order of the cards.
    std::vector<std::pair<UpgradeType, Ref<MainMenuUpgradesItem>>> allItems;
};

} // namespace fk
