/*
 * Runs the one command that the first word and the number of words select. `art` and `font` each
 * bake a source to a sheet, and `pack` joins sheets, in the order given, into one atlas.
 */
#include "ArtBaker.h"
#include "FontBaker.h"
#include "Packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace fk {
namespace {

constexpr const char* usage = "usage: baker art NAME SVG SHEET | font WEIGHT FONT SHEET | pack FOLDER SHEET...";

void Bake(const std::vector<std::string>& words) {
    if (words.size() == 4 && words[0] == "art") {
        // The sheet's path also serves as the scratch path, so bakes to different sheets can run
        // side by side without sharing temporary files.
        WriteSheet(words[3], BakeArt(words[1], words[2], words[3]));
    } else if (words.size() == 4 && words[0] == "font") {
        WriteSheet(words[3], BakeFont(words[1], words[2]));
    } else if (words.size() > 2 && words[0] == "pack") {
        std::vector<Picture> pictures;
        for (auto sheet = words.begin() + 2; sheet != words.end(); ++sheet)
            std::ranges::move(ReadSheet(*sheet), std::back_inserter(pictures));
        PackAtlas(pictures, words[1]);
    } else {
        throw std::runtime_error(usage);
    }
}

} // namespace
} // namespace fk

int main(int argc, char** argv) {
    try {
        fk::Bake({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& failure) {
        // Bad usage ends up here too, as Bake throws the usage text.
        fmt::print(stderr, "baker: {}\n", failure.what());
        return 1;
    }
}
