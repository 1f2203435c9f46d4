/*
 * Makes its object tappable and passes an accepted click on to both events in turn.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"

namespace fk {

void Button::Awake() {
    MakeRaycastTarget(gameObject());
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled())
        return;
    onClick.Invoke();
    listeners.Invoke();
}

} // namespace fk
