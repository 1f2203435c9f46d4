#include "engine/text/TextLayout.h"

#include "engine/draw/Atlas.h"
#include "engine/text/Markup.h"

#include <limits>

namespace fk {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was made to its own measure.
constexpr float slack = 1e-3f;
/// The height of an inline sprite, in ems.
constexpr float spriteHeight = 1.15f;
/// Before an inline sprite, in ems: it keeps the sprite off the outline of the figure that it follows.
constexpr float spriteLead = 0.12f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    /// In ems.
    Vec2 extent{0};
    bool splitsWord = false;
};

Vec2 InlineSize(const Sprite& sprite) {
    return sprite.size * (spriteHeight / sprite.size.y);
}

const Font::Glyph& GlyphOf(const Symbol& symbol, const TextStyle& style) {
    return atlas::GetFont(symbol.bold ? FontWeight::Black : style.weight).Find(symbol.character);
}

float Advance(const Symbol& symbol, const TextStyle& style) {
    return symbol.sprite ? spriteLead + InlineSize(*symbol.sprite).x : GlyphOf(symbol, style).advance;
}

/// Breaks at the last space that fits, or inside a word that is wider than a line.
Paragraph BreakLines(std::span<const Symbol> symbols, const TextStyle& style, float maxWidth) {
    Paragraph paragraph;
    Line line;
    std::optional<Line> upToSpace;
    const auto finish = [&](Line finished, std::size_t next) {
        paragraph.lines.push_back(finished);
        paragraph.extent = {std::max(paragraph.extent.x, finished.width), paragraph.extent.y + style.lineHeight};
        line = {next, next};
        upToSpace.reset();
    };

    while (line.end < symbols.size()) {
        const Symbol& symbol = symbols[line.end];
        if (symbol.character == U'\n') {
            finish(line, line.end + 1);
            continue;
        }
        if (symbol.character == U' ')
            upToSpace = line;
        const float width = line.width + Advance(symbol, style);
        if (width <= maxWidth + slack || line.end == line.begin) {
            line = {line.begin, line.end + 1, width};
        } else if (upToSpace) {
            finish(*upToSpace, upToSpace->end + 1);
        } else {
            paragraph.splitsWord = true;
            finish(line, line.end);
        }
    }
    finish(line, line.end);
    return paragraph;
}

bool Fits(const Paragraph& paragraph, Vec2 room, const TextStyle& style) {
    // The space above the first line and below the last may stick out.
    const float height = paragraph.extent.y - style.lineHeight + 1;
    return !paragraph.splitsWord && paragraph.extent.x <= room.x + slack && height <= room.y + slack;
}

/// The point of its box at which a text is aligned, as a fraction.
Vec2 Anchor(const TextStyle& style) {
    return {static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
}

} // namespace

void TextLayout::Arrange(std::string_view newText, const TextStyle& newStyle, Vec2 newBoxSize) {
    const bool heedsBox = newStyle.wrap || newStyle.minSize > 0;
    if (lineCount > 0 && newText == text && newStyle == style && (!heedsBox || newBoxSize == boxSize))
        return;
    text = newText;
    style = newStyle;
    boxSize = newBoxSize;

    const std::vector<Symbol> symbols = ParseMarkup(text, style.rich);
    const Vec2 room{boxSize.x > 0 ? boxSize.x : unlimited, boxSize.y > 0 ? boxSize.y : unlimited};
    const auto breakLines = [&] { return BreakLines(symbols, style, style.wrap ? room.x / fontSize : unlimited); };

    constexpr float shrinkStep = 0.96f;
    fontSize = style.size;
    Paragraph paragraph = breakLines();
    while (style.minSize > 0 && fontSize > style.minSize && !Fits(paragraph, room / fontSize, style)) {
        fontSize = std::max(fontSize * shrinkStep, style.minSize);
        paragraph = breakLines();
    }
    extent = paragraph.extent;
    lineCount = static_cast<int>(paragraph.lines.size());

    // Capitals and digits sit in the middle of their line.
    const Vec2 anchor = Anchor(style);
    float baseline = extent.y * (1 - anchor.y) - (style.lineHeight + atlas::GetFont(style.weight).capHeight) / 2;
    pieces.clear();
    for (const Line& line : paragraph.lines) {
        Vec2 pen{-line.width * anchor.x, baseline};
        for (const Symbol& symbol : std::span(symbols).subspan(line.begin, line.end - line.begin)) {
            if (symbol.character != U' ')
                pieces.push_back({symbol.sprite ? nullptr : &GlyphOf(symbol, style), symbol.sprite, symbol.color, pen});
            pen.x += Advance(symbol, style);
        }
        baseline -= style.lineHeight;
    }
}

void TextLayout::Paint(DrawList& list, const Projection& projection, const Rect& box, Color color) const {
    const Projection ems = Ems(projection, box);
    if (color.a <= 0 || !Shows(list, ems))
        return;

    // The ink fades faster than the letters, or it would show through them and grey them.
    const float alpha = Clamp01(color.a);
    const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * alpha * alpha * alpha);
    if (style.shadow > 0)
        PaintGlyphs(list, {ems.x, ems.y, ems.Point({0, -style.shadow})}, style.outline, ink, /*tagged=*/false);
    if (style.outline > 0)
        PaintGlyphs(list, ems, style.outline, ink, /*tagged=*/false);
    PaintGlyphs(list, ems, 0, color, /*tagged=*/true);
    PaintSprites(list, ems, {.color = Color::white.WithAlpha(alpha)});
}

void TextLayout::PaintSilhouette(DrawList& list, const Projection& projection, const Rect& box, Color color) const {
    const Projection ems = Ems(projection, box);
    if (color.a <= 0 || !Shows(list, ems))
        return;
    PaintGlyphs(list, ems, style.outline, color, /*tagged=*/false);
    PaintSprites(list, ems, {.color = color, .flash = color.WithAlpha(1)});
}

Projection TextLayout::Ems(const Projection& projection, const Rect& box) const {
    return {projection.x * fontSize, projection.y * fontSize, projection.Point(box.min + box.Size() * Anchor(style))};
}

bool TextLayout::Shows(const DrawList& list, const Projection& ems) const {
    constexpr float overhang = 0.5f;
    const Vec2 anchor = Anchor(style);
    return !pieces.empty() && list.Shows(ems, {-extent * anchor - overhang, extent * (1.0f - anchor) + overhang});
}

void TextLayout::PaintSprites(DrawList& list, const Projection& ems, const Brush& brush) const {
    const float capMiddle = atlas::GetFont(style.weight).capHeight / 2;
    for (const Piece& piece : pieces) {
        if (piece.sprite) {
            const Vec2 size = InlineSize(*piece.sprite);
            const Vec2 corner = piece.pen + Vec2(spriteLead, capMiddle - size.y / 2);
            list.AddSprite(*piece.sprite, ems, {corner, corner + size}, brush);
        }
    }
}

void TextLayout::PaintGlyphs(DrawList& list, const Projection& ems, float weight, Color color, bool tagged) const {
    // Coverage goes from 0 to 1 over one real pixel, or over as much as the field has left beyond the edge.
    const float spread = atlas::GetFont(style.weight).spread;
    weight = std::min(weight, spread * 0.75f);
    const float pixel = 1 / (std::sqrt(ems.Area()) * list.WindowScale());
    const float softness = std::min(pixel, 2 * (spread - weight));
    const float gain = 2 * spread / softness;
    const Vec2 edge{gain, 0.5f - gain * (0.5f - weight / (2 * spread))};
    // The rest of the field is blank at this weight, and not worth rasterising.
    const float blank = spread - weight - softness / 2;

    for (const Piece& piece : pieces) {
        if (!piece.glyph)
            continue;
        const auto& [advance, rect, uv] = *piece.glyph;
        const Vec2 uvBlank = uv.Size() * blank / rect.Size();
        list.AddField(ems, {piece.pen + rect.min + blank, piece.pen + rect.max - blank},
                      {uv.min + uvBlank, uv.max - uvBlank},
                      tagged && piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color, edge);
    }
}

} // namespace fk
