#pragma once

#include "engine/core/Console.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace fk {

/// A log of one object's own, to put on a unit while chasing a fault.
class MinionLog : public Component {
public:
    bool logInConsole = false;
    int ID = 0;
    std::string currentLog;

    void Init();
    void Log(std::string_view text, LogType logType = LogType::Log);
};

} // namespace fk
