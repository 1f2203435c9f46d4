/*
 * Reads the text index of the atlas into one table of sprites and fonts, which is then looked up
 * by name or weight. Load must succeed before any lookup, since each of them goes through
 * Loaded(), which throws otherwise. The index is made of records separated by whitespace, each
 * opened by a word for its kind, and the readers take fields strictly in file order.
 */
#include "engine/draw/Atlas.h"

#include "engine/core/Console.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <stdexcept>

namespace fk {
namespace {

struct Index {
    atlas::Texture texture;
    std::map<std::string, Sprite, std::less<>> sprites;
    Font black;
    Font bold;
};

// Set once and never replaced, so the pointers and references handed out below stay good.
std::optional<Index> loaded;

const Index& Loaded() {
    if (!loaded)
        throw std::logic_error("The atlas is not loaded");
    return *loaded;
}

template <class T>
T Read(std::istream& in) {
    // A failed read yields an empty value and leaves the stream failed, so that later reads fail
    // too and Load needs to check only at its end.
    T value{};
    in >> value;
    return value;
}

Vec2 ReadVector(std::istream& in) {
    // Braces evaluate from left to right, where the arguments of a call in parentheses may be read
    // in any order. The other readers rely on this too.
    return Vec2{Read<float>(in), Read<float>(in)};
}

Vec2 SizeOf(const atlas::Texture& texture) {
    return {texture.width, texture.height};
}

// Images are stored top row first, so v falls as y rises.
Rect ReadPlace(std::istream& in, const atlas::Texture& texture) {
    const Vec2 topLeft = ReadVector(in) / SizeOf(texture);
    const Vec2 bottomRight = topLeft + ReadVector(in) / SizeOf(texture);
    // In a 100 by 200 texture, the place 10 20 30 40 runs from (0.1, 0.1) to (0.4, 0.3), so min is
    // (0.1, 0.3) and max is (0.4, 0.1). The height of such a Rect is negative.
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

void ReadSprite(std::istream& in, Index& index) {
    Sprite sprite{.name = Read<std::string>(in),
                  .size = ReadVector(in),
                  .pivot = ReadVector(in),
                  .sliceLeftBottom = ReadVector(in),
                  .sliceRightTop = ReadVector(in),
                  .middle = static_cast<Sprite::Middle>(Read<int>(in))};
    for (Rect& level : sprite.uv)
        level = ReadPlace(in, index.texture);
    // The absolute value undoes the flipped v, which gives the size in texels of the first level.
    sprite.texels = glm::abs(sprite.uv[0].Size()) * SizeOf(index.texture);
    // A name that comes twice keeps the later sprite.
    index.sprites[sprite.name] = sprite;
}

Font& ReadWeight(std::istream& in, Index& index) {
    // Any word other than "Bold" selects the black font.
    return Read<std::string>(in) == "Bold" ? index.bold : index.black;
}

void ReadFont(std::istream& in, Index& index) {
    Font& font = ReadWeight(in, index);
    in >> font.spread >> font.capHeight;
}

void ReadGlyph(std::istream& in, Index& index) {
    Font& font = ReadWeight(in, index);
    const auto character = static_cast<char32_t>(Read<int>(in));
    font.glyphs[character] = {Read<float>(in), {ReadVector(in), ReadVector(in)}, ReadPlace(in, index.texture)};
}

} // namespace

void atlas::Load(const std::string& assetFolder) {
    if (loaded)
        return;
    const std::string path = assetFolder + "/atlas.txt";
    std::ifstream in(path);
    Index index{.texture = {assetFolder + "/atlas.rgba", Read<int>(in), Read<int>(in)}};
    // Skipping the whitespace first finds the end of the file before another record is begun,
    // which would fail the stream.
    while (in && !(in >> std::ws).eof()) {
        const auto kind = Read<std::string>(in);
        if (kind == "sprite")
            ReadSprite(in, index);
        else if (kind == "font")
            ReadFont(in, index);
        else if (kind == "glyph")
            ReadGlyph(in, index);
        else
            in.setstate(std::ios::failbit);
    }
    if (!in)
        throw std::runtime_error("Cannot read " + path);
    // Reached only when everything was read, so a load that throws leaves nothing half filled and
    // can be tried again.
    loaded = std::move(index);
}

const atlas::Texture& atlas::GetTexture() {
    return Loaded().texture;
}

const Sprite* atlas::Find(std::string_view name) {
    const auto& sprites = Loaded().sprites;
    const auto found = sprites.find(name);
    return found != sprites.end() ? &found->second : nullptr;
}

const Font& atlas::GetFont(FontWeight weight) {
    return weight == FontWeight::Bold ? Loaded().bold : Loaded().black;
}

const Sprite* FindSprite(std::string_view name) {
    const Sprite* sprite = atlas::Find(name);
    if (!sprite)
        console::Error(fmt::format("There is no sprite named {}", name));
    return sprite;
}

} // namespace fk
