#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fk {

/// A signed length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * ticksPerSecond}; }
    static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(std::int64_t days) { return FromHours(days * 24); }

    /// "[-][d.]hh:mm:ss[.fffffff]", whatever the device's culture.
    std::string ToString() const;
    /// Reads that form. Nothing for any other text, or for a span longer than the calendar.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// How a culture writes a date.
struct DateStyle {
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

    Order order = Order::MonthDayYear;
    char separator = '/';
};

/// A reading of a wall clock, with no time zone.
struct DateTime {
    /// Since the midnight that began 1970.
    TimeSpan sinceEpoch;

    /// The device's local time. Cheap enough to call for every log line.
    static DateTime Now();
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The midnight that began this day.
    DateTime Date() const;

    /// Date and time in the device's culture.
    std::string ToString() const;
    /// "HH:mm:ss".
    std::string TimeOfDayText() const;
    /// Reads a date in the device's culture or with the year first, and an optional time after it ("17:05",
    /// "5:05:30 pm"). Nothing for a day or a time that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr DateTime operator+(TimeSpan span) const { return {sinceEpoch + span}; }
    constexpr TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

} // namespace fk
