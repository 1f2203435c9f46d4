/*
 * Reveals an item card in two steps: Init lays the card down with its icon hidden, and Show brings
 * out the icon, with a punch unless instant.
 */
#include "game/ui/widgets/GenericItemCartel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/ItemData.h"

namespace fk {

void GenericItemCartel::Init(const ItemData* item) {
    Refresh(item);
    SetObjectActive(true);
    icon->SetObjectActive(false);
}

void GenericItemCartel::Refresh(const ItemData* item) {
    // The item must not be null, here or in Init.
    icon->sprite = item->Icon;
}

void GenericItemCartel::Show(bool instant) {
    SetObjectActive(true);
    icon->SetObjectActive(true);
    tween::Complete(icon->transform());
    if (!instant)
        tween::PunchScale(icon->transform(), 0.2f, 0.9f, {.vibrato = 1});
}

} // namespace fk
