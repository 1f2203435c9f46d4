#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace fk {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The debug console. It keeps the newest lines in memory; warnings and errors also go to standard error.
namespace console {

inline constexpr std::size_t capacity = 1000;

struct Line {
    LogType type = LogType::Log;
    std::string text;
};

void Write(LogType type, std::string_view text);
void Log(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// The lines kept; the oldest has index 0.
std::size_t Count();
const Line& At(std::size_t index);
/// The lines ever written, dropped ones included. A viewer watches it to know when to redraw.
std::uint64_t Written();
void Clear();

/// Hands warnings and errors to `listener` in place of standard error, until an empty one is given.
void Redirect(std::function<void(const Line&)> listener);

} // namespace console

/// Runs a callback of the game. What it throws is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        console::Write(LogType::Exception, failure.what());
    }
}

} // namespace fk
