#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"

namespace fk {

void Button::Awake() {
    if (auto* graphic = GetComponent<Graphic>())
        graphic->raycastTarget = true;
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled())
        return;
    onClick.Invoke();
    listeners.Invoke();
}

} // namespace fk
