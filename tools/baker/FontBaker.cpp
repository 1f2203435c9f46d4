/*
 * Renders a font's characters with FreeType as signed distance fields and describes each in ems,
 * so that the numbers hold for any text size. BakeFont puts a `font` record without images first,
 * then adds one picture for each character. A character that the font lacks, or an error from
 * FreeType, ends the bake with an exception.
 */
#include "FontBaker.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <memory>
#include <stdexcept>

namespace fk {
namespace {

constexpr int texelsPerEm = 64;
/// Room for the thickest outline, and for its soft edge on the smallest text.
constexpr int spread = 14;
constexpr std::u32string_view signs = U"×…·–—’é°";

void Check(FT_Error error) {
    if (error)
        throw std::runtime_error(fmt::format("FreeType failed with error {}", error));
}

float Ems(double texels) {
    return static_cast<float>(texels / texelsPerEm);
}

FT_GlyphSlot LoadGlyph(FT_Face face, char32_t character) {
    if (FT_Get_Char_Index(face, character) == 0)
        throw std::runtime_error(fmt::format("the font lacks U+{:04X}", static_cast<int>(character)));
    Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING));
    // The slot belongs to the face and the next load overwrites it, so a caller must finish with
    // one glyph before it loads another.
    return face->glyph;
}

Picture BakeGlyph(FT_Face face, const std::string& weight, char32_t character) {
    const FT_GlyphSlot glyph = LoadGlyph(face, character);
    Image image(0, 0);
    // A space has no outline: it keeps an empty image but still needs its advance.
    if (glyph->outline.n_points > 0) {
        Check(FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF));
        const FT_Bitmap& field = glyph->bitmap;
        image = Image(static_cast<int>(field.width), static_cast<int>(field.rows));
        // Rows lie `pitch` bytes apart, which may be more than the width.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.At(x, y).fill(field.buffer[y * field.pitch + x]);
    }
    // FreeType gives the advance in 64ths of a pixel: 2048 is 32 texels, or 0.5 em. `bitmap_top`
    // is measured up from the baseline, so the lower edge is that minus the height.
    return {fmt::format("glyph {} {} {} {} {} {} {}", weight, static_cast<int>(character), Ems(glyph->advance.x / 64.0),
                        Ems(glyph->bitmap_left), Ems(glyph->bitmap_top - image.height),
                        Ems(glyph->bitmap_left + image.width), Ems(glyph->bitmap_top)),
            {image}};
}

} // namespace

std::vector<Picture> BakeFont(const std::string& weight, const std::string& fontPath) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    // Closing the library also closes the faces opened from it, so the face needs no owner.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    Check(FT_Property_Set(library, "sdf", "spread", &spread));
    Check(FT_New_Face(library, fontPath.c_str(), 0, &face));
    Check(FT_Set_Pixel_Sizes(face, 0, texelsPerEm));

    const float capHeight = Ems(LoadGlyph(face, U'H')->metrics.height / 64.0);
    std::vector<Picture> pictures{{fmt::format("font {} {} {}", weight, Ems(spread), capHeight)}};
    for (char32_t character = U' '; character <= U'~'; ++character)
        pictures.push_back(BakeGlyph(face, weight, character));
    for (const char32_t character : signs)
        pictures.push_back(BakeGlyph(face, weight, character));
    return pictures;
}

} // namespace fk
