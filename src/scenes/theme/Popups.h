#pragma once

#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "scenes/theme/Buttons.h"

namespace fk {

struct PopupLook {
    /// On a ribbon across the panel's top edge, which takes the top 90 of the panel. No title, no ribbon.
    std::string title;
    /// Of the panel.
    Vec2 size{940, 1100};
    /// `Base` is a cross at the panel's top right corner; `Sliding` is a wide button below the panel.
    PopupCloseType closing = PopupCloseType::Base;
    /// Binds both close buttons to `Hide`. Switch it off to bind them to something else.
    bool closeHides = true;
    int order = theme::order::popups;
};

/// Gives a popup, on a full-screen object, its dimmer, panel, title and close buttons.
void FramePopup(PopupBase& popup, const PopupLook& look);

/// A framed popup on a canvas of its own, hidden by its `Init`. Lay its content out under `*popup.refHolder->cont`.
template <std::derived_from<PopupBase> T = PopupBase>
T& BuildPopup(Parent parent, std::string name, const PopupLook& look) {
    T& popup = Overlay(parent, std::move(name), look.order).AddComponent<T>();
    FramePopup(popup, look);
    return popup;
}

} // namespace fk
