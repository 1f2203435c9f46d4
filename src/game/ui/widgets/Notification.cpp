/*
 * Decides whether a badge is visible, from a forced flag, a check and its child badges. Events and
 * child changes lead to Refresh, which asks ShouldShow and then calls Show or Hide. These report
 * only real changes, so a change climbs from child to parent and stops where nothing alters. Setup
 * and Refresh run Init themselves if it hasn't run yet.
 */
#include "game/ui/widgets/Notification.h"

#include "engine/core/Console.h"
#include "engine/ui/Button.h"
#include "game/core/Lists.h"
#include "game/core/R.h"
#include "game/ui/buttons/ButtonCool.h"

#include <utility>

namespace fk {

void Notification::Init() {
    if (buttonParent) {
        // Removing first keeps a repeated Init from handling each click twice.
        buttonParent->listeners.Remove(*this);
        buttonParent->listeners.Add(*this, &Notification::OnClick);
        buttonCool = buttonParent->GetComponent<ButtonCool>();
    }
    for (const Ref<Notification>& child : childNotifs)
        if (child)
            Follow(*child);
    init = true;
    Hide(/*silent=*/true);
}

void Notification::Start() {
    if (!init)
        console::Log("I am a notif not init");
}

void Notification::OnDestroy() {
    // The flag drops before the call, so a parent that refreshes in response no longer counts this
    // badge.
    if (std::exchange(isVisible, false))
        onVisibilityChange.Invoke();
}

void Notification::Setup(CheckIfNeedNotif valueCheck, std::optional<std::vector<ActionType>> listActionTypes) {
    if (!init)
        Init();
    // Without a list the earlier subscriptions stay; an empty list drops them all.
    if (listActionTypes)
        Subscribe(std::move(*listActionTypes));
    setup = true;
    checkIfNeedNotif = std::move(valueCheck);
    Refresh();
}

void Notification::Setup(CheckIfNeedNotif valueCheck, ActionType actionType) {
    Setup(std::move(valueCheck), std::vector{actionType});
}

void Notification::Subscribe(std::vector<ActionType> actionTypes) {
    EventManager& events = *R::get->eventManager;
    for (const ActionType type : currentActionTypes)
        events.RemoveCallbackToEvent(type, *this);
    currentActionTypes = std::move(actionTypes);
    for (const ActionType type : currentActionTypes)
        events.AddCallbackToEvent(type, *this, &Notification::Refresh);
}

void Notification::SetNewChildNotif(Ref<Notification> child) {
    if (Contains(childNotifs, child))
        return;
    Follow(*child);
    childNotifs.push_back(child);
    if (child->isVisible)
        Refresh();
}

void Notification::Follow(Notification& child) {
    child.onVisibilityChange.Remove(*this);
    child.onVisibilityChange.Add(*this, &Notification::Refresh);
}

void Notification::Refresh() {
    if (!init)
        Init();
    if (!IsSetUp())
        console::Log("Notification hasn't been setup properly");
    // A late event must not switch on an object that is about to be destroyed.
    if (gameObject().IsDoomed())
        return;

    if (ShouldShow())
        Show();
    else
        Hide();
    if (buttonCool && !useCustomCallToActionLogic)
        buttonCool->Refresh();
}

bool Notification::ShouldShow() {
    // Tested first, so a forced badge shows even on a locked button.
    if (forceShowUntilClickedOn)
        return true;
    if (buttonParent && (!buttonParent->interactable || (buttonCool && buttonCool->IsLocked())))
        return false;

    // Called before the click test because it also clears hidden children from the ignore list,
    // which has to happen even while the badge stays hidden.
    const bool childCounted = HasCountedChild();
    if (hidesOnClick && clicked)
        return false;
    return (checkIfNeedNotif && checkIfNeedNotif()) || childCounted;
}

bool Notification::HasCountedChild() {
    for (const Ref<Notification>& child : childNotifs) {
        const bool shows = child && child->isVisible && !child->gameObject().IsDoomed();
        // A child found hidden is forgotten, so it counts afresh next time: seen and clicked away,
        // it hides, shows again, and the parent lights up once more.
        if (!shows)
            std::erase(visibleChildNotifsToIgnore, child);
        else if (!hidesOnClick || !Contains(visibleChildNotifsToIgnore, child))
            return true;
    }
    return false;
}

void Notification::Show() {
    SetObjectActive(true);
    // The flag is set before the callbacks run, so one that leads back here stops at this line.
    if (std::exchange(isVisible, true))
        return;
    if (useCustomCallToActionLogic)
        customCallToActionLogic.Invoke();
    onVisibilityChange.Invoke();
}

void Notification::Hide(bool silent) {
    SetObjectActive(false);
    // A silent hide leaves isVisible as it is and tells no parent.
    if (!silent && std::exchange(isVisible, false))
        onVisibilityChange.Invoke();
}

void Notification::OnClick() {
    clicked = true;
    // The click acknowledges the children of this moment. Hidden ones are added too, but leave the
    // list when HasCountedChild next comes to them.
    for (const Ref<Notification>& child : childNotifs)
        if (!Contains(visibleChildNotifsToIgnore, child))
            visibleChildNotifsToIgnore.push_back(child);
    forceShowUntilClickedOn = false;
    if (hidesOnClick)
        Refresh();
    // Normally the click counts only during the Refresh above, so a later event can show the badge
    // again if its check still holds.
    if (!stayHiddenAfterHideOnClick)
        clicked = false;
}

void Notification::ForceShowUntilClickedOn() {
    forceShowUntilClickedOn = true;
    // Shown directly, without asking the check; the flag then keeps later refreshes from hiding it
    // until OnClick clears it.
    Show();
}

} // namespace fk
