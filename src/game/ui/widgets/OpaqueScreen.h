#pragma once

#include "engine/ui/Canvas.h"

namespace fk {

/// Saves drawing the canvas that its object wholly covers, for as long as it shows.
class OpaqueScreen : public Component {
public:
    Ref<Canvas> covered;

private:
    void OnEnable() override { covered->SetEnabled(false); }
    void OnDisable() override {
        if (covered)
            covered->SetEnabled(true);
    }
};

} // namespace fk
