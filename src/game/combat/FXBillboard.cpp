/*
 * Finds the main camera at `Start` and resets the effect's rotation in `LateUpdate`, keeping y and
 * z at 0.
 */
#include "game/combat/FXBillboard.h"

#include "engine/draw/Camera.h"

namespace fk {

void FXBillboard::Start() {
    cam = Camera::Main()->transform();
}

void FXBillboard::LateUpdate() {
    constexpr float tilt = 60;
    const Quat look = LookRotation(cam->Position() - transform().Position());
    transform().SetRotation(FromEuler({look.x - tilt, 0, 0}));
}

} // namespace fk
