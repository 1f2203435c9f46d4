/*
 * Reads and writes dates, clock times and spans as text, and does the calendar arithmetic behind
 * them. The parsers pass one `Scanner` from helper to helper, each taking its part off the left,
 * and `Parse` accepts a text only if nothing is left over. `TimeSpan` has one fixed form, while
 * `DateTime` asks the current device for its field order, and for its separator when writing, so a
 * device must be set before those calls.
 */
#include "engine/platform/DateTime.h"

#include "engine/platform/Devices.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace fk {
namespace {

constexpr std::int64_t ticksPerDay = TimeSpan::FromDays(1).ticks;
// A second has 10,000,000 ticks, so seven digits write any fraction exactly.
constexpr std::size_t fractionDigits = 7;
/// Ten thousand years.
constexpr int mostDays = 3'652'425;

/// Takes a text apart from the left.
class Scanner {
public:
    // Keeps the width as written, because "5" and "05" differ as fractions and a long first field
    // marks a year.
    struct Number {
        int value = 0;
        std::size_t digits = 0;
    };

    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    /// Takes a lower-case word, written in either case.
    bool Take(std::string_view word) {
        const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
        // At the end of the text the piece is shorter than the word, so the lengths differ and
        // nothing is taken. Only the text is lowered, hence the lower-case `word`.
        if (!std::ranges::equal(rest.substr(0, word.size()), word, {}, lowered))
            return false;
        rest.remove_prefix(word.size());
        return true;
    }

    void SkipAny(std::string_view characters) {
        // With nothing else left the search gives `npos`, which the minimum turns into the whole
        // length.
        rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
    }

    std::optional<Number> TakeNumber(std::size_t mostDigits) {
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        // A run that is too long is refused whole, not cut. Callers ask for seven digits at most,
        // which keeps `stoi` within range.
        if (digits == 0 || digits > mostDigits)
            return std::nullopt;
        const Number number{std::stoi(std::string(rest.substr(0, digits))), digits};
        rest.remove_prefix(digits);
        return number;
    }

    /// One field of a clock reading.
    std::optional<int> TakeBelow(int limit) {
        const auto number = TakeNumber(2);
        return number && number->value < limit ? std::optional(number->value) : std::nullopt;
    }

private:
    std::string_view rest;
};

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::string ClockText(std::int64_t ticksIntoDay) {
    const std::int64_t seconds = ticksIntoDay / TimeSpan::ticksPerSecond;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// "h:mm" or "h:mm:ss".
std::optional<TimeSpan> TakeClock(Scanner& scanner) {
    const auto hours = scanner.TakeBelow(24);
    const auto minutes = scanner.Take(":") ? scanner.TakeBelow(60) : std::nullopt;
    // No second colon means zero seconds, but a colon with no valid number after it fails the
    // whole clock.
    const auto seconds = scanner.Take(":") ? scanner.TakeBelow(60) : 0;
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return TimeSpan::FromHours(*hours) + TimeSpan::FromMinutes(*minutes) + TimeSpan::FromSeconds(*seconds);
}

std::optional<TimeSpan> TakeTimeOfDay(Scanner& scanner) {
    constexpr TimeSpan halfDay = TimeSpan::FromHours(12);
    const auto clock = TakeClock(scanner);
    scanner.SkipAny(" ");
    const bool afternoon = scanner.Take("pm");
    // With neither suffix the reading stands as a 24-hour clock.
    if (!clock || (!afternoon && !scanner.Take("am")))
        return clock;
    if (*clock >= TimeSpan::FromHours(13))
        return std::nullopt;
    // The remainder turns hour 12 into 0 before the half day is added: 12:30 am becomes 0:30,
    // 12:30 pm stays 12:30, and 5:05 pm becomes 17:05.
    return TimeSpan{clock->ticks % halfDay.ticks} + (afternoon ? halfDay : TimeSpan{});
}

std::optional<DateTime> TakeDate(Scanner& scanner, DateStyle::Order order) {
    std::array<Scanner::Number, 3> fields;
    for (Scanner::Number& field : fields) {
        const auto number = scanner.TakeNumber(4);
        if (!number)
            return std::nullopt;
        field = *number;
        // Also takes the space after the last field, so the scanner is left at the time of day.
        scanner.SkipAny("/-. ");
    }

    // These names refer to a copy of `fields`, so the reordering below never reads a value it has
    // already overwritten.
    auto [month, day, year] = fields;
    // A first field of three or four digits is a year in any culture, as in "2024-3-5".
    if (order == DateStyle::Order::YearMonthDay || fields[0].digits > 2)
        std::tie(year, month, day) = std::tie(fields[0], fields[1], fields[2]);
    else if (order == DateStyle::Order::DayMonthYear)
        std::swap(month, day);
    if (year.digits <= 2)
        year.value += 2000;

    // `ok` refuses days such as 30 February. This has to come before `From`, which does not check
    // its date.
    if (month.digits > 2 || day.digits > 2 || !CalendarDay(year.value, month.value, day.value).ok())
        return std::nullopt;
    return DateTime::From(year.value, month.value, day.value);
}

} // namespace

std::string TimeSpan::ToString() const {
    const std::int64_t length = std::abs(ticks);
    std::string text = ticks < 0 ? "-" : "";
    if (length >= ticksPerDay)
        text += fmt::format("{}.", length / ticksPerDay);
    text += ClockText(length % ticksPerDay);
    // Padded with leading zeros: half a second is 5,000,000 ticks and gives ".5000000".
    if (length % ticksPerSecond != 0)
        text += fmt::format(".{:0{}}", length % ticksPerSecond, fractionDigits);
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Take("-");
    TimeSpan span;

    // A dot before the first colon ends the days, as in "1.02:00:00"; in "00:00:01.5" it starts
    // the fraction. Without a dot, `npos` is never the smaller.
    if (text.find('.') < text.find(':')) {
        const auto days = scanner.TakeNumber(7);
        if (!days || days->value > mostDays || !scanner.Take("."))
            return std::nullopt;
        span = FromDays(days->value);
    }

    const auto clock = TakeClock(scanner);
    const auto fraction = scanner.Take(".") ? scanner.TakeNumber(fractionDigits) : Scanner::Number{};
    if (!clock || !fraction || !scanner.AtEnd())
        return std::nullopt;
    TimeSpan rest{fraction->value};
    // Scales by the digits that were not written: "5" is multiplied by ten six times and gives
    // 5,000,000 ticks.
    for (std::size_t digit = fraction->digits; digit < fractionDigits; ++digit)
        rest.ticks *= 10;

    span += *clock + rest;
    // The sign covers days, clock and fraction together, so it is applied last.
    return negative ? -span : span;
}

DateTime DateTime::Now() {
    return Devices::Current().LocalTime();
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return {TimeSpan::FromDays(days) + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute) +
            TimeSpan::FromSeconds(second)};
}

DateTime DateTime::Date() const {
    // The remainder of a negative count is negative, so a day is added and the result wrapped. One
    // tick before 1970 gives a day less one tick, and so the midnight before it, not the one
    // after.
    const std::int64_t intoDay = (sinceEpoch.ticks % ticksPerDay + ticksPerDay) % ticksPerDay;
    return {{sinceEpoch.ticks - intoDay}};
}

std::string DateTime::ToString() const {
    // Divides exactly, since `Date` is a whole number of days, so days before 1970 are not rounded
    // towards zero.
    const std::chrono::sys_days days{std::chrono::days(Date().sinceEpoch.ticks / ticksPerDay)};
    const std::chrono::year_month_day date{days};
    const std::string year = fmt::format("{:04}", static_cast<int>(date.year()));
    const std::string month = fmt::format("{:02}", static_cast<unsigned>(date.month()));
    const std::string day = fmt::format("{:02}", static_cast<unsigned>(date.day()));

    const DateStyle style = Devices::Current().LocalDateStyle();
    const auto write = [&](const std::string& first, const std::string& second, const std::string& third) {
        return first + style.separator + second + style.separator + third + " " + TimeOfDayText();
    };
    if (style.order == DateStyle::Order::YearMonthDay)
        return write(year, month, day);
    return style.order == DateStyle::Order::DayMonthYear ? write(day, month, year) : write(month, day, year);
}

std::string DateTime::TimeOfDayText() const {
    return ClockText((*this - Date()).ticks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    scanner.SkipAny(" ");
    const auto date = TakeDate(scanner, Devices::Current().LocalDateStyle().order);
    // A date alone means its midnight.
    if (!date || scanner.AtEnd())
        return date;

    scanner.Take("t");
    const auto time = TakeTimeOfDay(scanner);
    scanner.SkipAny(" ");
    return time && scanner.AtEnd() ? std::optional(*date + *time) : std::nullopt;
}

} // namespace fk
