/*
 * Turns the command line into one of two runs, and its answer into the exit status. The number of
 * words must fit exactly; otherwise the usage is thrown, and main prints it like any other
 * failure, such as a number that std::stoi cannot read.
 */
#include "Abuse.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

bool Run(const std::vector<std::string>& words) {
    if (words.size() == 4 && words[0] == "play")
        return fk::PlayAtRandom(std::stoi(words[1]), std::stoi(words[2]), std::stoll(words[3]));
    if (words.size() == 2 && words[0] == "kill")
        return fk::KillWhileSaving(std::stoi(words[1]));
    throw std::invalid_argument("Usage: fretkeep_abuse play FIRST_SEED SEEDS FRAMES_EACH\n"
                                "       fretkeep_abuse kill TIMES");
}

} // namespace

int main(int argc, char** argv) {
    // A crash must not take the name of its seed with it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try {
        return Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
