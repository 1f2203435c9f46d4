#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fk {

struct Sprite;

/// A character of a text, or an inline sprite, with what the tags around it say.
struct Symbol {
    char32_t character = 0;
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    bool bold = false;
};

/// Reads UTF-8. In a rich text these tags count, and anything else stays as it is written:
/// `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=name>`, `</color>`, `<b>`, `</b>`, and `<sprite name=X>` or
/// `<sprite name="X">` for the sprite `icons/X`.
std::vector<Symbol> ParseMarkup(std::string_view text, bool rich = true);

} // namespace fk
