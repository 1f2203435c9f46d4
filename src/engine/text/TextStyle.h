#pragma once

#include "engine/core/Color.h"

namespace fk {

enum class FontWeight { Black, Bold };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. The defaults are the game's usual look: heavy letters in an ink outline, on a drop shadow.
struct TextStyle {
    /// The height of an em in logical pixels.
    float size = 44;
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the width of the box.
    bool wrap = false;
    /// Above 0, a text too large for its box shrinks, down to this size.
    float minSize = 0;
    // These three are in ems. The outline can be as thick as 0.15; the shadow is a copy of it, this much lower.
    float lineHeight = 1.25f;
    float outline = 0.1f;
    float shadow = 0.085f;
    Color outlineColor = Color::Hex(0x241a38);
    /// Off, tags show as they are written.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace fk
