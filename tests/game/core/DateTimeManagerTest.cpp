/*
 * Checks that a saved time gap shifts the clock and that an unreadable one is reported once and
 * then ignored.
 */
#include "game/core/DateTimeManager.h"

#include "engine/storage/Preferences.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

using DateTimeManagerTest = EngineTest;

TEST_F(DateTimeManagerTest, TheStoredGapShiftsTheClockUnlessItIsUnreadable) {
    devices.startTime = DateTime::From(2025, 3, 14, 23);
    EXPECT_EQ(DateTimeManager::GetNowDateTime(), devices.startTime);

    // 23:00 on the 14th plus 26 hours is 01:00 on the 16th, so today moves by two dates.
    DateTimeManager::SetTimeGap(TimeSpan::FromHours(26));
    EXPECT_EQ(preferences::GetString("DateGap"), "1.02:00:00");
    EXPECT_EQ(DateTimeManager::GetTodayDateTime(), DateTime::From(2025, 3, 16));

    preferences::SetString("DateGap", "soon");
    EXPECT_EQ(DateTimeManager::GetNowDateTime(), devices.startTime);
    EXPECT_EQ(errors.Take("DateGap"), 1);
}

} // namespace
} // namespace fk
