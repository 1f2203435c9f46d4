#include "game/core/MinionLog.h"

#include "engine/core/Time.h"

#include <fmt/core.h>

namespace fk {

void MinionLog::Init() {
    ID = GetInstanceID();
}

void MinionLog::Log(std::string_view text, LogType logType) {
    const std::string line = fmt::format("{}: {}:{}\n", static_cast<float>(Time::Now()), ID, text);
    if (logInConsole)
        console::Write(logType == LogType::Log || logType == LogType::Warning ? logType : LogType::Error, line);
    currentLog += line;
}

} // namespace fk
