/*
 * Keeps lines in a ring indexed by a running count of writes, from which the number kept and the
 * place of the oldest follow. Plain log lines stop there; the other types go on to the redirection
 * or to standard error.
 */
#include "engine/core/Console.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace fk::console {
namespace {

// A ring whose strings keep their storage, so that a line costs one copy.
std::array<Line, capacity> lines;
std::uint64_t written = 0;
std::function<void(const Line&)> redirection;

} // namespace

void Write(LogType type, std::string_view text) {
    Line& line = lines[written++ % capacity];
    line.type = type;
    line.text = text;
    if (type == LogType::Log)
        return;
    if (redirection)
        redirection(line);
    else
        std::fprintf(stderr, "%s: %s\n", type == LogType::Warning ? "warning" : "error", line.text.c_str());
}

void Log(std::string_view text) {
    Write(LogType::Log, text);
}

void Warning(std::string_view text) {
    Write(LogType::Warning, text);
}

void Error(std::string_view text) {
    Write(LogType::Error, text);
}

std::size_t Count() {
    return std::min<std::uint64_t>(written, capacity);
}

const Line& At(std::size_t index) {
    // After 1003 writes 1000 lines are kept, so index 0 is slot 3, the oldest one not yet
    // overwritten. The index must be below Count().
    return lines[(written - Count() + index) % capacity];
}

std::uint64_t Written() {
    return written;
}

void Clear() {
    written = 0;
}

void Redirect(std::function<void(const Line&)> listener) {
    redirection = std::move(listener);
}

} // namespace fk::console
