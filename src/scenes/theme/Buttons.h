#pragma once

#include "engine/ui/Button.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/widgets/Notification.h"
#include "scenes/theme/Pieces.h"

// Every button comes with its click feedback bound. Bind what it does with `button.callback.Add(owner, handler)`.
namespace fk {

struct ButtonLook {
    std::string label;
    /// A sprite: left of the label, or in the middle when there is none.
    std::string icon;
    Tone tone = Tone::Green;
    float textSize = theme::headingText;
    ButtonCoolBehavior behavior = ButtonCoolBehavior::None;
    /// Gives it a badge, `notif`, which its owner has to set up.
    bool badge = false;
    /// No slab: only the label and the icon show, and the whole place takes the press.
    bool bare = false;
};

ButtonCool& BuildButton(Parent parent, Place place, const ButtonLook& look);
ButtonCool& BuildIconButton(Parent parent, Place place, std::string icon, Tone tone = Tone::Violet);
/// The red cross on a panel's top right corner.
ButtonCool& BuildCloseButton(Parent panel);
/// Its click is bound to `OnClickPurchase`, and its owner sets the price. With a badge, it calls for a press only
/// while the badge shows.
ButtonPurchase& BuildPurchaseButton(Parent parent, Place place, const ButtonLook& look);

/// A badge on no button, hidden until its owner sets it up.
Notification& BuildBadge(Parent parent, Place place = TopRight(14, 14, 64, 64));

} // namespace fk
