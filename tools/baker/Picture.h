#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

/// Premultiplied RGBA texels, top row first.
struct Image {
    using Texel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    Image(int width, int height) : width(width), height(height), texels(static_cast<std::size_t>(width * height)) {}

    Texel& At(int x, int y) { return texels[y * width + x]; }
    const Texel& At(int x, int y) const { return texels[y * width + x]; }
    std::string_view Bytes() const {
        return {reinterpret_cast<const char*>(texels.data()), texels.size() * sizeof(Texel)};
    }
};

/// One line of the atlas's index, short of the places of its images, which packing adds.
struct Picture {
    std::string record;
    std::vector<Image> images;
};

// Each source is baked to a sheet of its own, so that a change to one redraws no other.
void WriteSheet(const std::string& path, const std::vector<Picture>& pictures);
std::vector<Picture> ReadSheet(const std::string& path);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

} // namespace fk
