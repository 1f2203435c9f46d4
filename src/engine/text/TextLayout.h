#pragma once

#include "engine/draw/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

/// A text set into a box: parsed, wrapped, shrunk and aligned. Keep one for each text and arrange it before every use;
/// it works only when something has changed.
class TextLayout {
public:
    /// A side of the box that is 0 or less sets no limit.
    void Arrange(std::string_view text, const TextStyle& style, Vec2 boxSize);

    /// The widest line, by the height of all lines.
    Vec2 Size() const { return extent * fontSize; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return lineCount; }

    /// Aligns the text in `box`. Tagged letters and inline sprites take only the alpha of `color`.
    void Paint(DrawList& list, const Projection& projection, const Rect& box, Color color) const;
    /// The same shape, outline and inline sprites included, all in one colour.
    void PaintSilhouette(DrawList& list, const Projection& projection, const Rect& box, Color color) const;

private:
    /// A glyph or a sprite. Its pen is in ems from the point at which the text is aligned.
    struct Piece {
        const Font::Glyph* glyph = nullptr;
        const Sprite* sprite = nullptr;
        std::optional<Color> color;
        Vec2 pen{0};
    };

    Projection Ems(const Projection& projection, const Rect& box) const;
    bool Shows(const DrawList& list, const Projection& ems) const;
    void PaintSprites(DrawList& list, const Projection& ems, const Brush& brush) const;
    /// `weight` thickens the letters by that many ems.
    void PaintGlyphs(DrawList& list, const Projection& ems, float weight, Color color, bool tagged) const;

    std::string text;
    TextStyle style;
    Vec2 boxSize{0};

    std::vector<Piece> pieces;
    Vec2 extent{0};
    float fontSize = 0;
    int lineCount = 0;
};

} // namespace fk
