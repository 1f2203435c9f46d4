/*
 * Reads an optional part and then pairs of option and value. Whatever does not fit, be it an
 * unknown name or a bad number, ends in Require, which throws the usage text.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace fk {
namespace {

constexpr std::string_view parts[] = {"first", "plain", "idle", "fresh", "campaign", "stalls", "single", "level"};

void Require(bool condition) {
    if (!condition)
        throw std::runtime_error(Options::usage);
}

int Number(std::string_view text, int least = 0) {
    int number = 0;
    // The whole text has to be the number: 12x stops at the x and is refused, as is a value too
    // large for an int.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    Require(error == std::errc() && end == text.end() && number >= least);
    return number;
}

void Set(Options& options, std::string_view name, std::string_view value) {
    if (name == "--workers")
        options.workers = Number(value, 1);
    else if (name == "--seeds")
        options.seeds = Number(value, 1);
    else if (name == "--seed")
        options.trial.seed = Number(value);
    else if (name == "--brick")
        options.brick = value;
    else if (name == "--trace")
        options.trial.trace = Number(value) != 0;
    else if (name == "--screenshots")
        options.trial.screenshots = value;
    else if (name == "--level")
        options.progress.level = Number(value, 1) - 1;
    else if (name == "--tracks")
        options.progress.trackLevel = Number(value);
    else if (name == "--wheel")
        options.progress.wheelSteps = Number(value);
    else if (name == "--progress")
        options.progress.progressLevel = Number(value);
    else
        Require(false);
}

} // namespace

Options Options::Parse(std::span<char*> arguments) {
    // The library may answer 0 when it cannot tell the number of cores.
    Options options{.workers = std::max<int>(std::thread::hardware_concurrency(), 1)};
    // Options come in pairs, so an odd number of words means that a part stands in front: "level
    // --level 3" has three.
    if (arguments.size() % 2 == 1) {
        options.part = arguments.front();
        Require(std::ranges::count(parts, options.part) == 1);
        arguments = arguments.subspan(1);
    }
    for (std::size_t i = 0; i < arguments.size(); i += 2)
        Set(options, arguments[i], arguments[i + 1]);
    return options;
}

} // namespace fk
