/*
 * Turns one SVG into sprites for the atlas. BakeArt reads the layout from the root element's
 * attributes, recolours the text for each variant, has the rsvg-convert program draw it, and adds
 * smaller copies of the result. Sizes and slice borders go into the record in logical pixels and
 * the pivot as a fraction of the size, so none of them depends on the scale. A missing tool, an
 * unreadable file or a malformed attribute ends the bake with an exception.
 */
#include "ArtBaker.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_resize.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fk {
namespace {

// The full size, then a half, a quarter and an eighth.
constexpr int levelCount = 4;
constexpr int channels = 4;
constexpr int alphaChannel = 3;

/// In the order in which the index numbers them.
enum class Middle { Mixed, Clear, Opaque };

// The suffix is added to the sprite's name. Where several swaps match at one spot, the first in
// the list wins.
struct Variant {
    std::string suffix;
    std::vector<std::pair<std::string, std::string>> swaps;
};

std::string RootAttribute(const std::string& svg, const std::string& name, const std::string& fallback) {
    const std::size_t root = svg.find("<svg");
    const std::size_t found = svg.find(name + "=\"", root);
    // A find without a result gives npos, which passes this test as well. A match behind the first
    // '>' belongs to a child element, not to the root.
    if (found >= svg.find('>', root))
        return fallback;
    const std::size_t start = found + name.size() + 2;
    return svg.substr(start, svg.find('"', start) - start);
}

// Throws when there are fewer than `count` numbers and ignores further ones. They must be
// separated by spaces, as a comma stops the reading. An empty fallback makes the attribute
// compulsory.
template <std::size_t count>
std::array<float, count> Numbers(const std::string& svg, const std::string& name, const std::string& fallback = {}) {
    std::istringstream in(RootAttribute(svg, name, fallback));
    std::array<float, count> numbers{};
    for (float& number : numbers)
        if (!(in >> number))
            throw std::runtime_error(fmt::format("{} must hold {} numbers", name, count));
    return numbers;
}

/// The plain sprite comes first.
std::vector<Variant> Variants(const std::string& svg) {
    std::string text = RootAttribute(svg, "data-variants", "");
    // Leaves plain words between the semicolons: "a:#111=#222,#333=#444" becomes "a #111 #222 #333
    // #444", a name followed by pairs.
    std::ranges::replace_if(
        text, [](char c) { return c == ':' || c == '=' || c == ','; }, ' ');
    std::vector<Variant> variants(1);
    std::istringstream list(text);
    for (std::string entry; std::getline(list, entry, ';');) {
        std::istringstream words(entry);
        std::string name;
        // Skips an empty entry, such as the one after a closing semicolon.
        if (!(words >> name))
            continue;
        variants.push_back({"_" + name});
        for (std::string from, to; words >> from >> to;)
            variants.back().swaps.emplace_back(from, to);
    }
    return variants;
}

// In one pass, so that a colour swapped in is never swapped out again.
std::string Recolor(std::string_view svg, const Variant& variant) {
    std::string result;
    while (!svg.empty()) {
        // With the swaps #111=#222 and #222=#333, "#111 #222" becomes "#222 #333". Where no swap
        // matches, a single character is copied.
        const auto swap = std::ranges::find_if(variant.swaps, [&](const auto& s) { return svg.starts_with(s.first); });
        const bool swapped = swap != variant.swaps.end();
        result += swapped ? swap->second : svg.substr(0, 1);
        svg.remove_prefix(swapped ? swap->first.size() : 1);
    }
    return result;
}

// Runs a program found through PATH and waits for it. No shell is involved, so paths need no
// quoting.
void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The argument array must end with a null pointer.
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(command[0] + " failed");
}

Image LoadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the file holds, so the loop below can rely on an alpha.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &width, &height, nullptr, channels),
                                                          stbi_image_free);
    if (!bytes)
        throw std::runtime_error("cannot read " + path);
    Image image(width, height);
    const stbi_uc* in = bytes.get();
    for (Image::Texel& texel : image.texels) {
        // Premultiplies, and the 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255 =
        // 100.9 and is stored as 101.
        const auto weigh = [in](int channel) {
            return static_cast<std::uint8_t>((in[channel] * in[alphaChannel] + 127) / 255);
        };
        texel = {weigh(0), weigh(1), weigh(2), in[alphaChannel]};
        in += channels;
    }
    return image;
}

Image Rasterize(const std::string& svg, float width, float height, const std::string& scratchPath) {
    const std::string source = scratchPath + ".svg";
    const std::string target = scratchPath + ".png";
    // At least 1, so that a very small drawing never asks for an empty picture.
    const auto whole = [](float length) { return std::to_string(std::max(std::lround(length), 1L)); };
    WriteFile(source, svg);
    Run({"rsvg-convert", "-w", whole(width), "-h", whole(height), "-o", target, source});
    Image image = LoadPng(target);
    std::remove(source.c_str());
    std::remove(target.c_str());
    return image;
}

Image Shrink(const Image& image, int divisor) {
    // Rounds up, so that no side reaches 0: 5 texels become 3, 2 and 1 for the divisors 2, 4 and
    // 8.
    Image result((image.width + divisor - 1) / divisor, (image.height + divisor - 1) / divisor);
    // The flag says that the colours are already weighted by alpha, as LoadPng leaves them.
    // Without it they would be weighted twice.
    stbir_resize_uint8_generic(image.texels[0].data(), image.width, image.height, 0, result.texels[0].data(),
                               result.width, result.height, 0, channels, alphaChannel, STBIR_FLAG_ALPHA_PREMULTIPLIED,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

Middle ClassifyMiddle(const Image& image, const std::array<float, 4>& slice, float scale) {
    // Borders come as left, top, right, bottom, and a fraction of a texel is dropped.
    const auto texels = [&](int side) { return static_cast<int>(slice[side] * scale); };
    bool clear = true;
    bool opaque = true;
    for (int y = texels(1); y < image.height - texels(3); ++y) {
        for (int x = texels(0); x < image.width - texels(2); ++x) {
            clear &= image.At(x, y)[alphaChannel] == 0;
            opaque &= image.At(x, y)[alphaChannel] == 255;
        }
    }
    // Both are false for a mixed middle, and both are still true when the borders leave no middle
    // at all. Either way it counts as mixed.
    if (clear == opaque)
        return Middle::Mixed;
    return clear ? Middle::Clear : Middle::Opaque;
}

} // namespace

std::vector<Picture> BakeArt(const std::string& name, const std::string& svgPath, const std::string& scratchPath) {
    const std::string svg = ReadFile(svgPath);
    // The pivot follows from these: the view box "-10 -20 40 40" puts it at 10 / 40 = 0.25 from
    // the left and (-20 + 40) / 40 = 0.5 from the bottom.
    const auto [left, top, width, height] = Numbers<4>(svg, "viewBox");
    const auto [scale] = Numbers<1>(svg, "data-scale", "1");
    // Read as left, top, right, bottom, but written to the record as left, bottom, right, top.
    const auto slice = Numbers<4>(svg, "data-slice", "0 0 0 0");

    std::vector<Picture> pictures;
    for (const Variant& variant : Variants(svg)) {
        const Image image = Rasterize(Recolor(svg, variant), width * scale, height * scale, scratchPath);
        // SVG counts y downward, the game upward.
        Picture picture{fmt::format("sprite {}{} {} {} {} {} {} {} {} {} {}", name, variant.suffix, width, height,
                                    -left / width, (top + height) / height, slice[0], slice[3], slice[2], slice[1],
                                    static_cast<int>(ClassifyMiddle(image, slice, scale))),
                        {image}};
        // Each copy is made from the full image, not from the copy before, so rounding does not
        // add up.
        for (int level = 1; level < levelCount; ++level)
            picture.images.push_back(Shrink(image, 1 << level));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace fk
