#include "game/core/DateTimeManager.h"

#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "game/core/PreferenceKeys.h"

#include <fmt/core.h>

namespace fk {

TimeSpan DateTimeManager::GetTimeGap() {
    const std::string text = preferences::GetString(preferenceKeys::dateGap);
    if (text.empty())
        return {};
    const std::optional<TimeSpan> gap = TimeSpan::Parse(text);
    if (!gap)
        console::Error(fmt::format("The preference {} is not a time span: {}", preferenceKeys::dateGap, text));
    return gap.value_or(TimeSpan{});
}

void DateTimeManager::SetTimeGap(TimeSpan gap) {
    preferences::SetString(preferenceKeys::dateGap, gap.ToString());
}

} // namespace fk
