#pragma once

#include "engine/scene/Component.h"

namespace fk {

class LoadingScreen;
class MenuIngame;
class MenuStart;
class MenuTop;
class PopupPause;
class PopupWinLose;
class TrackDetailsPopup;

/// The root of the battle scene's interface, reached as `R::get->ui`.
class UIManager : public Component {
public:
    Ref<MenuStart> menuStart;
    Ref<MenuIngame> menuIngame;
    Ref<MenuTop> menuTop;
    Ref<PopupWinLose> menuWin;
    Ref<PopupWinLose> menuLose;
    Ref<PopupPause> menuPause;
    Ref<LoadingScreen> loadingScreen;
    Ref<TrackDetailsPopup> trackDetailPopup;
    bool isInit = false;
    bool onStart = false;

    /// Leaves the start screen and the top bar showing under the fading cover.
    void Init();

    /// Whether the pause popup is open. Time stays stopped for as long as it is.
    bool IsPaused() const;

    bool IsMouseOverUI() const { return IsPointerOverUIObject(); }
    bool IsPointerOverUIObject() const;
};

} // namespace fk
