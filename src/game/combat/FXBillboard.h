#pragma once

#include "engine/scene/Component.h"

namespace fk {

/// Keeps an effect turned to the camera and tilted back, so that it seems to lie on the ground.
class FXBillboard : public Component {
private:
    void Start() override;
    void LateUpdate() override;

    Ref<Transform> cam;
};

} // namespace fk
