#pragma once

#include "engine/core/Math.h"

#include <unordered_map>

namespace fk {

/// One weight of the typeface, as distance fields in the atlas. Lengths are in ems, from the pen on the baseline.
class Font {
public:
    struct Glyph {
        float advance = 0;
        /// The whole field, which reaches `spread` beyond the ink. Empty for a space.
        Rect rect;
        Rect uv;
    };

    /// The field is 0.5 on the letter's edge and falls to 0 this far outside it.
    float spread = 0;
    float capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

    /// A question mark stands in for what the font lacks.
    const Glyph& Find(char32_t character) const {
        const auto found = glyphs.find(character);
        return found != glyphs.end() ? found->second : glyphs.at(U'?');
    }
};

} // namespace fk
