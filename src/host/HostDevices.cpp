/*
 * Hands sound calls to the mixer and answers for the clipboard, the clock and the locale's date
 * style. The date style is probed once, at construction; the clock keeps the last converted second
 * and adds the fraction to it.
 */
#include "host/HostDevices.h"

#include <clocale>
#include <string_view>

namespace fk {
namespace {

/// Has the player's locale write 22 November 2033, and sees what comes first.
DateStyle ProbeDateStyle() {
    // A program starts in the "C" locale, in which %x is the same for everyone.
    std::setlocale(LC_TIME, "");
    const std::tm probe{.tm_mday = 22, .tm_mon = 10, .tm_year = 133};
    std::array<char, 128> buffer;
    const std::string_view date(buffer.data(), std::strftime(buffer.data(), buffer.size(), "%x", &probe));

    // 22.11.2033 gives day first and a dot, 2033-11-22 year first; 11/22/33 matches neither test
    // and keeps the default order.
    DateStyle style;
    if (date.find("33") < date.find("22"))
        style.order = DateStyle::Order::YearMonthDay;
    else if (date.find("22") < date.find("11"))
        style.order = DateStyle::Order::DayMonthYear;
    if (const std::size_t separator = date.find_first_of("/-."); separator != date.npos)
        style.separator = date[separator];
    return style;
}

} // namespace

HostDevices::HostDevices(const std::string& assetsFolder)
    : mixer(assetsFolder + "/sounds"), dateStyle(ProbeDateStyle()) {}

Voice HostDevices::PlaySound(const std::string& clip, float volume, bool loop) {
    return mixer.Play(clip, volume, loop);
}

void HostDevices::CopyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

DateTime HostDevices::LocalTime() const {
    constexpr int nanosecondsPerTick = 100;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    if (now.tv_sec != lastSecond) {
        std::tm local{};
        localtime_r(&now.tv_sec, &local);
        lastSecond = now.tv_sec;
        lastSecondLocal = DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, local.tm_sec);
    }
    // A quarter of a second, 250,000,000 ns, adds 2,500,000 ticks.
    return lastSecondLocal + TimeSpan{now.tv_nsec / nanosecondsPerTick};
}

} // namespace fk
