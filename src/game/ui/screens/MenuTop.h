#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Bank;

/// The top bar.
class MenuTop : public Component {
public:
    Ref<Bank> bank;
};

} // namespace fk
