// Has the reference player play the game, and prints how that went. See Options::usage.

#include "Survey.h"
#include "engine/draw/Atlas.h"

#include <fmt/core.h>

int main(int argc, char** argv) try {
    // Whole lines, so that those of several workers do not mix.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    fk::Survey survey(fk::Options::Parse({argv + 1, argv + argc}));
    fk::atlas::Load(FRETKEEP_ASSETS);
    const bool wentWell = survey.Play(fk::Game(FRETKEEP_ASSETS).Data());
    survey.Print();
    return wentWell ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
