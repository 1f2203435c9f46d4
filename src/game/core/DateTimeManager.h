#pragma once

#include "engine/platform/DateTime.h"

namespace fk {

/// The device's clock, shifted by an offset that the cheats menu keeps in the preferences.
class DateTimeManager {
public:
    /// Zero when none is stored, and when the stored text cannot be read.
    static TimeSpan GetTimeGap();
    static void SetTimeGap(TimeSpan gap);

    static DateTime GetNowDateTime() { return DateTime::Now() + GetTimeGap(); }
    static DateTime GetTodayDateTime() { return GetNowDateTime().Date(); }
};

} // namespace fk
