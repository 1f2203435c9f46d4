#pragma once

#include <chrono>
#include <cstdint>

namespace fk {

/// Counted in the smallest step that its stored text can hold, a ten-millionth of a second.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A reading of the local wall clock, with no time zone.
using DateTime = std::chrono::local_time<TimeSpan>;

/// The device's clock, shifted by an offset that the cheats menu keeps in the preferences.
class DateTimeManager {
public:
    /// Zero when none is stored, and when the stored text cannot be read.
    static TimeSpan GetTimeGap();
    static void SetTimeGap(TimeSpan gap);

    /// Without the offset.
    static DateTime GetDeviceDateTime();
    static DateTime GetNowDateTime();
    /// The midnight at which the shifted day began.
    static DateTime GetTodayDateTime();
};

} // namespace fk
