#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Bank;
class ProgressTrackCartel;

/// The top bar.
class MenuTop : public Component {
public:
    Ref<Bank> bank;
    Ref<ProgressTrackCartel> experienceCartel;
};

} // namespace fk
