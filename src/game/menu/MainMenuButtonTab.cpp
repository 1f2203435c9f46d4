/*
 * Poses one tab button as current or not, either by a glide or at once. Both ways take their
 * target from the same two pose functions, so they end in the same place. A click only asks the
 * pager to scroll; the pager then updates the tab bar, which calls back here to highlight or
 * lowlight each button. The poses depend on the sizes measured in Init and on the pager's current
 * page.
 */
#include "game/menu/MainMenuButtonTab.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/menu/MainMenuTabBar.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/widgets/Notification.h"

namespace fk {
namespace {

constexpr float glideTime = 0.3f;
constexpr float riseTime = 0.5f;

} // namespace

// Needs ID set and the tab bar's list filled, since the place and the narrow width are worked out
// from them. There must be at least two buttons, as the surplus is divided among the others.
void MainMenuButtonTab::Init(float tabWidth) {
    tabName = buttonCool->text;
    icon = buttonCool->icon;
    notif = buttonCool->notif;
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{icon, tabName, notif, buttonCool->padlock})
        part->gameObject().SetParent(iconNameCont->gameObject());
    // The resting height, from which both poses are reckoned, so that repeated rises don't add up.
    baseIconNamePos = iconNameCont->AnchoredPosition();

    rectTransform->SetWidth(tabWidth);
    rectTransform->SetAnchoredX(tabWidth * (static_cast<float>(ID) + 0.5f));

    // The other buttons share what the current one takes beyond its own width.
    const auto others = static_cast<float>(R::get->mainMenu->tabBar->NumTabs() - 1);
    const float height = rectTransform->Size().y;
    highlightSize = {tabWidth * HighlightFactor, height};
    // With three tabs of 300, the current one takes 435 and the others 232.5 each, which still
    // makes 900.
    lowlightSize = {tabWidth * (1 - (HighlightFactor - 1) / others), height};
    notif->Init();
}

void MainMenuButtonTab::Highlight() {
    GlideTo(HighlightPose(), riseTime);
    ShowAsCurrent(true);
}

void MainMenuButtonTab::HighlightInstant() {
    JumpTo(HighlightPose());
    ShowAsCurrent(true);
}

void MainMenuButtonTab::Lowlight() {
    GlideTo(LowlightPose(), glideTime);
    ShowAsCurrent(false);
}

void MainMenuButtonTab::LowlightInstant() {
    JumpTo(LowlightPose());
    ShowAsCurrent(false);
}

// All buttons to the left are narrow when this one is current. With the widths 435 and 232.5,
// button 1 is centred at 232.5 + 217.5 = 450.
MainMenuButtonTab::Pose MainMenuButtonTab::HighlightPose() const {
    return {.size = highlightSize,
            .x = lowlightSize.x * static_cast<float>(ID) + highlightSize.x / 2,
            .faceScale = 1.35f,
            .faceY = baseIconNamePos.y + 60};
}

MainMenuButtonTab::Pose MainMenuButtonTab::LowlightPose() const {
    // Buttons after the current one make room for its extra width. With page 1 current, button 2
    // sits at 581.25 + 202.5 = 783.75, and its left edge meets the wide button at 667.5. The pager
    // must therefore set currentID before the buttons are posed.
    const bool pushedRight = R::get->mainMenu->horizontalScroll->currentID < ID;
    const float push = pushedRight ? highlightSize.x - lowlightSize.x : 0;
    return {
        .size = lowlightSize, .x = lowlightSize.x * (static_cast<float>(ID) + 0.5f) + push, .faceY = baseIconNamePos.y};
}

void MainMenuButtonTab::GlideTo(const Pose& pose, float faceTime) {
    // Rising takes longer than sinking, and would outlast it after a quick change of mind.
    tween::Kill(GlideId());
    // Width and place share one duration on every button, whichever way it goes, so that
    // neighbours move in step.
    tween::SizeDelta(*rectTransform, pose.size, glideTime).Id(GlideId());
    tween::AnchoredMoveX(*rectTransform, pose.x, glideTime).Id(GlideId());
    tween::Scale(*iconNameCont, pose.faceScale, faceTime).Id(GlideId());
    tween::AnchoredMoveY(*iconNameCont, pose.faceY, faceTime).Id(GlideId());
}

void MainMenuButtonTab::JumpTo(const Pose& pose) {
    // A glide still running would go on to overwrite the pose set here.
    tween::Kill(GlideId());
    rectTransform->SetSizeDelta(pose.size);
    rectTransform->SetAnchoredX(pose.x);
    iconNameCont->SetLocalScale(pose.faceScale);
    iconNameCont->SetAnchoredY(pose.faceY);
}

void MainMenuButtonTab::ShowAsCurrent(bool current) {
    tabName->SetObjectActive(current);
    buttonCool->SetBehavior(current ? ButtonCoolBehavior::None : ButtonCoolBehavior::PulseAndShine);
}

void MainMenuButtonTab::OnClick() {
    R::get->mainMenu->horizontalScroll->ScrollToScreen(ID);
}

void MainMenuButtonTab::Lock() {
    buttonCool->Lock();
}

void MainMenuButtonTab::LockWithMessage(std::string text) {
    buttonCool->LockWithMessage(std::move(text));
}

void MainMenuButtonTab::Unlock() {
    buttonCool->Unlock();
    notif->ForceShowUntilClickedOn();
}

bool MainMenuButtonTab::IsLocked() const {
    return buttonCool->IsLocked();
}

void MainMenuButtonTab::SetNotificationChild(Ref<Notification> child) {
    notif->SetNewChildNotif(child);
}

} // namespace fk
