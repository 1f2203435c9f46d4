#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/EventManager.h"

#include <functional>
#include <optional>
#include <vector>

namespace fk {

class Button;
class ButtonCool;

/// A badge that marks something to do. It shows when its own check says so or one of its child badges shows, so badges
/// roll up into a tree. It usually sits on a button, whose call to action follows it.
class Notification : public Component {
public:
    using CheckIfNeedNotif = std::function<bool()>;

    Ref<Button> buttonParent;
    std::vector<Ref<Notification>> childNotifs;
    /// A click hides the badge and acknowledges the children that show at that moment.
    bool hidesOnClick = false;
    bool stayHiddenAfterHideOnClick = false;
    /// Runs `customCallToActionLogic` when the badge appears, instead of refreshing the button.
    bool useCustomCallToActionLogic = false;
    Event<> customCallToActionLogic;
    Event<> onVisibilityChange;

    void Init();
    /// With a list, the badge refreshes on exactly those events from now on.
    void Setup(CheckIfNeedNotif valueCheck = {}, std::optional<std::vector<ActionType>> listActionTypes = {});
    void Setup(CheckIfNeedNotif valueCheck, ActionType actionType);
    void SetNewChildNotif(Ref<Notification> child);

    void Refresh();
    void Show();
    /// A silent hide only takes the badge off the screen: it still counts as visible.
    void Hide(bool silent = false);
    void OnClick();
    void ForceShowUntilClickedOn();

    bool visible() const { return isVisible; }
    /// Whether it has a set-up or children to decide by.
    bool IsSetUp() const { return setup || !childNotifs.empty(); }

private:
    void Start() override;
    void OnDestroy() override;

    void Subscribe(std::vector<ActionType> actionTypes);
    void Follow(Notification& child);
    bool ShouldShow();
    bool HasCountedChild();

    CheckIfNeedNotif checkIfNeedNotif;
    Ref<ButtonCool> buttonCool;
    bool clicked = false;
    bool init = false;
    bool setup = false;
    bool isVisible = false;
    bool forceShowUntilClickedOn = false;
    std::vector<ActionType> currentActionTypes;
    std::vector<Ref<Notification>> visibleChildNotifsToIgnore;
};

} // namespace fk
