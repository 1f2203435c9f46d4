/*
 * Shows one upgrade on a card and takes the click that picks it. Setup fills the texts, icons and
 * stars; Show and Hide then scale the whole card, while Highlight and LowLight scale an inner
 * parent, so the two movements do not share a transform. The tweens are unscaled, because time
 * stands still during a level-up.
 */
#include "game/ui/screens/XPUpgradeCartel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/R.h"
#include "game/data/ItemData.h"
#include "game/data/UpgradeData.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/XPUpgradeMenu.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr float popTime = 0.4f;
constexpr float choiceTime = 0.5f;

} // namespace

void XPUpgradeCartel::Init() {
    // Includes inactive stars, as ShowStars switches stars off and counts on finding them all
    // here.
    stars = starsParent->gameObject().GetComponentsInChildren<Image>(Search::IncludeInactive);
}

void XPUpgradeCartel::Setup(const XPUpgrade& upgrade) {
    // Stored before the calls below, which read the type, item and level from it.
    currentUpgrade = upgrade;
    const XPUpgradeData& data = *R::get->xpManager->GetData(upgrade.type);
    ShowSubject(data);
    ShowStars(upgrade.level);
    ShowValues(data);
}

void XPUpgradeCartel::ShowSubject(const XPUpgradeData& data) {
    // Only this type carries a brick that the card needs: its name and icon take the main place,
    // and the upgrade's own icon moves to the secondary one.
    const bool forOneBrick = currentUpgrade.type == UpgradeType::SpecificItemEffect;
    const ItemData* brick = currentUpgrade.itemData;
    nameText->text = forOneBrick ? brick->Name + " " + brick->GetMainStatName() : data.Name;
    icon->sprite = forOneBrick ? brick->Icon : data.Icon;
    secondaryIcon->sprite = data.Icon;
    secondaryIcon->SetObjectActive(forOneBrick);
}

void XPUpgradeCartel::ShowStars(int count) {
    // Stars are added but never removed, so a card used again for a lower level just hides the
    // surplus.
    while (std::ssize(stars) < count)
        stars.emplace_back(Instantiate(starTemplate, starsParent->gameObject()));
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetObjectActive(i < count);

    // Some upgrades have no last level, so the row shrinks when it is full.
    const float room = starsParent->Size().x;
    const float needed = static_cast<float>(count) * stars.front()->rectTransform().Size().x;
    // The first star's width stands for all, so the row needs at least one. With room for 300 and
    // stars of 50, eight need 400 and scale to 0.75; four need 200, and the max keeps them at 1.
    starsParent->SetLocalScale(room / std::max(needed, room));
}

void XPUpgradeCartel::ShowValues(const XPUpgradeData& data) {
    const std::string unit = data.IsPercent ? "%" : "";
    valueAddedText->text = fmt::format("+{:g}{}", data.valuePerLevel, unit);
    // Healing changes the current life, not a stat, so the figures are the player's life before
    // and after: 12 with a value of 5 shows 12 and 17.
    if (currentUpgrade.type == UpgradeType::Heal) {
        const int life = battle::Field().playerHP;
        oldValueText->text = std::to_string(life);
        newValueText->text = std::to_string(life + RoundToInt(data.valuePerLevel));
    } else {
        // The upgrade holds the level it would reach, so the level before it is the present one.
        oldValueText->text = std::to_string(ValueAt(data, currentUpgrade.level - 1));
        newValueText->text = std::to_string(ValueAt(data, currentUpgrade.level)) + unit;
    }
}

// A percent bonus is a fraction and is scaled up before the base is added: base 100 with a bonus
// of 0.15 gives 115. Other bonuses are added as they are.
int XPUpgradeCartel::ValueAt(const XPUpgradeData& data, int level) const {
    const float bonus = R::get->xpManager->GetBonus(data.Type, currentUpgrade.itemData, level);
    return RoundToInt(data.valueWithNoUpgrades + (data.IsPercent ? bonus * 100 : bonus));
}

void XPUpgradeCartel::Show(float delay) {
    tween::Kill(transform());
    // The next level-up can come while the last pick still moves the card.
    tween::Kill(*localMoveParent);
    tween::Kill(*nonChosenMask);
    // Undoes the scale and the dimming of the last pick, once the tweens that drive them are gone.
    localMoveParent->ResetLocal();
    nonChosenMask->color.a = 0;
    transform().SetLocalScale(0);
    tween::Scale(transform(), 1, popTime).Eased(Ease::OutBack).Delay(delay).Unscaled();
}

void XPUpgradeCartel::Hide(float delay) {
    tween::Kill(transform());
    tween::Scale(transform(), 0, popTime).Eased(Ease::InBack).Delay(delay).Unscaled();
}

void XPUpgradeCartel::Highlight() {
    tween::Kill(*localMoveParent);
    tween::Scale(*localMoveParent, 1.15f, choiceTime).Eased(Ease::OutBack).Unscaled();
}

void XPUpgradeCartel::LowLight() {
    // Works on the inner parent, so the card can still be scaled away by Hide at the same time.
    tween::Kill(*localMoveParent);
    tween::Scale(*localMoveParent, 0.75f, choiceTime).Eased(Ease::OutBack).Unscaled();
    tween::Fade(*nonChosenMask, 0.9f, choiceTime).Unscaled();
}

void XPUpgradeCartel::OnClick() {
    XPUpgradeMenu& menu = *battle::Hud().xpUpgradeMenu;
    if (!menu.IsAwaitingPick())
        return;
    // Comes before the upgrade is applied, since it also ends the wait for a pick. A second click
    // then stops at the check above.
    menu.HighlightChosen(*this);
    R::get->xpManager->LevelUpUpgrade(currentUpgrade.type, currentUpgrade.itemData);
}

} // namespace fk
