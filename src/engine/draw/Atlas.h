#pragma once

#include "engine/draw/Sprite.h"

#include <string>
#include <string_view>

namespace fk {

class Font;
enum class FontWeight;

/// The one texture that holds all art and the font. The engine reads only its index; the texels are the host's to load.
namespace atlas {

/// A file of nothing but texels: premultiplied RGBA, a byte a channel, row after row in the order of upload. It is
/// meant for bilinear filtering without mipmaps, since every sprite brings its own smaller levels.
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
};

/// Reads the index in the folder of baked assets, and throws when it cannot. The first call that succeeds holds for the
/// whole process, so pointers to sprites never dangle.
void Load(const std::string& assetFolder);

const Texture& GetTexture();
/// Null when there is no such sprite.
const Sprite* Find(std::string_view name);
const Font& GetFont(FontWeight weight);

} // namespace atlas
} // namespace fk
