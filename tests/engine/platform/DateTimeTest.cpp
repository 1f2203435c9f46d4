/*
 * Turns time spans and dates into text and back, and lists text that must be refused. Spans read
 * the same everywhere, while dates follow the style set on the fixture's device.
 */
#include "engine/platform/DateTime.h"

#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

using Dates = EngineTest;

// Hours beyond 23 move into days, so 26 hours become "1.02". The sign stands once in front of the
// whole. The fraction has seven digits, which makes 50 ticks ".0000050", and ".5" is read as half
// a second and not as 5 ticks.
TEST(TimeSpans, GoToTextAndBack) {
    const std::pair<TimeSpan, std::string> cases[] = {
        {{}, "00:00:00"},
        {TimeSpan::FromHours(26), "1.02:00:00"},
        {-TimeSpan::FromSeconds(61), "-00:01:01"},
        {-(TimeSpan::FromDays(400) + TimeSpan{50}), "-400.00:00:00.0000050"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), span) << text;
    }
    EXPECT_EQ(TimeSpan::Parse("00:00:00.5"), TimeSpan{TimeSpan::ticksPerSecond / 2});
    for (const char* text : {"", "soon", "24:00:00", "00:60:00", "1.", "00:00:00.", "00:00:00x", "9999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

// Day and month differ, so swapping them would show, and 1969 lies before the Unix epoch. The form
// with the year in front is read under each style, and a date without a time means midnight.
TEST_F(Dates, FollowTheDevicesCulture) {
    const DateTime time = DateTime::From(1969, 2, 3, 17, 5, 9);
    const std::pair<DateStyle, std::string> cases[] = {
        {{DateStyle::Order::MonthDayYear, '/'}, "02/03/1969 17:05:09"},
        {{DateStyle::Order::DayMonthYear, '.'}, "03.02.1969 17:05:09"},
        {{DateStyle::Order::YearMonthDay, '-'}, "1969-02-03 17:05:09"},
    };
    for (const auto& [style, text] : cases) {
        devices.dateStyle = style;
        EXPECT_EQ(time.ToString(), text);
        EXPECT_EQ(DateTime::Parse(text), time) << text;
        EXPECT_EQ(DateTime::Parse("1969-02-03"), time.Date());
    }
}

TEST_F(Dates, AreReadAsTypedUnlessTheyDoNotExist) {
    // Twelve in the morning is hour 0, a year of two digits is taken as 20xx, and spaces around
    // the text do no harm.
    EXPECT_EQ(DateTime::Parse(" 2/29/24 12:30 AM "), DateTime::From(2024, 2, 29, 0, 30));
    EXPECT_EQ(DateTime::Parse("12/1/2030 5:05pm"), DateTime::From(2030, 12, 1, 17, 5));
    // A day of 257 would become 1 if it were cut down to a byte before the check, and the last
    // year does not fit into 32 bits.
    for (const char* text : {"", "tomorrow", "2/29/2025", "13/1/2025", "1/257/2025", "1/2", "1/2/2025 25:00",
                             "1/2/2025 13:00 pm", "1/2/2025 noon", "1/2/99999999999"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

} // namespace
} // namespace fk
