#include "Packer.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace fk {
namespace {

/// The largest texture that every phone takes.
constexpr int maxSide = 4096;
/// Bilinear filtering reaches half a texel beyond an image, where it finds the image's own edge repeated.
constexpr int padding = 1;

/// What the loading screen shows goes in the first rows, so that the game can show it before it has read the rest.
bool IsNeededFirst(const Picture& picture) {
    constexpr std::array records{"glyph ", "sprite ui/logo ", "sprite ui/pixel ", "sprite ui/rays "};
    return std::ranges::any_of(records, [&](const char* start) { return picture.record.starts_with(start); });
}

/// A place for each image, in the order of the pictures.
std::vector<stbrp_rect> Arrange(const std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> first;
    std::vector<stbrp_rect> later;
    int count = 0;
    for (const Picture& picture : pictures)
        for (const Image& image : picture.images)
            (IsNeededFirst(picture) ? first : later)
                .push_back({.id = count++, .w = image.width + 2 * padding, .h = image.height + 2 * padding});

    std::vector<stbrp_node> nodes(maxSide);
    stbrp_context context;
    stbrp_init_target(&context, maxSide, maxSide, nodes.data(), maxSide);
    std::vector<stbrp_rect> places(count);
    for (std::vector<stbrp_rect>* group : {&first, &later}) {
        if (!stbrp_pack_rects(&context, group->data(), static_cast<int>(group->size())))
            throw std::runtime_error("the art does not fit the atlas: lower the data-scale of something large");
        for (const stbrp_rect& place : *group)
            places[place.id] = place;
    }
    return places;
}

void Blit(const Image& image, const stbrp_rect& place, Image& atlas) {
    if (image.texels.empty())
        return;
    for (int y = 0; y < place.h; ++y)
        for (int x = 0; x < place.w; ++x)
            atlas.At(place.x + x, place.y + y) =
                image.At(std::clamp(x - padding, 0, image.width - 1), std::clamp(y - padding, 0, image.height - 1));
}

} // namespace

void PackAtlas(const std::vector<Picture>& pictures, const std::string& folder) {
    const std::vector<stbrp_rect> places = Arrange(pictures);
    int height = 1;
    for (const stbrp_rect& place : places)
        height = std::max(height, place.y + place.h);

    Image atlas(maxSide, height);
    std::string index = fmt::format("{} {}\n", atlas.width, atlas.height);
    auto place = places.begin();
    for (const Picture& picture : pictures) {
        index += picture.record;
        for (const Image& image : picture.images) {
            Blit(image, *place, atlas);
            index += fmt::format(" {} {} {} {}", place->x + padding, place->y + padding, image.width, image.height);
            ++place;
        }
        index += '\n';
    }
    WriteFile(folder + "/atlas.rgba", atlas.Bytes());
    WriteFile(folder + "/atlas.txt", index);
}

} // namespace fk
