/*
 * Checks how markup becomes symbols and how text is wrapped, shrunk and aligned. The markup tests
 * compare a flattened string from `Shown`, or the symbols themselves where colour matters. The
 * layout tests measure a text first and derive the box from that width, so they don't depend on
 * the metrics of the font.
 */
#include "engine/draw/Sprite.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

/// The symbols as a text, with sprites in brackets and "?" for what is not ASCII.
std::string Shown(std::string_view markup) {
    std::string shown;
    for (const Symbol& symbol : ParseMarkup(markup)) {
        if (symbol.sprite)
            shown += "[" + symbol.sprite->name + "]";
        else
            shown += symbol.character < 128 ? static_cast<char>(symbol.character) : '?';
    }
    return shown;
}

TextLayout Arranged(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(0)) {
    TextLayout layout;
    layout.Arrange(text, style, box);
    return layout;
}

TEST(MarkupTest, TagsVanishAndMalformedOnesStay) {
    EXPECT_EQ(Shown(R"(5<sprite name=Soft> <sprite name="Ingame">)"), "5[icons/Soft] [icons/Ingame]");
    // A "<" that opens no tag stays as text, while a closing tag without an opening one vanishes.
    EXPECT_EQ(Shown("1 < <b>2</b></color>"), "1 < 2");
    // The arrow is one symbol made of three bytes. The two bytes at the end are a cut-off arrow
    // and also give a single symbol.
    EXPECT_EQ(Shown("a→b\xE2\x86"), "a?b?");
    for (const char* text : {"<", "<>", "a<color=#FF0000", "<color=#12>", "<color=#GG0000>", "<color=>",
                             "<sprite name=Nothing>", "<sprite name=\">", "<i>"})
        EXPECT_EQ(Shown(text), text);
}

TEST(MarkupTest, ColorsNest) {
    // Eight digits carry alpha in the last two. Each closing tag returns to the colour around it,
    // and after the outermost one the symbol has no colour of its own.
    const auto symbols = ParseMarkup("<color=#FF0000>a<color=#00FF0000>b</color>c</color>d");
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols[0].color, Color::red);
    EXPECT_EQ(symbols[1].color, Color::green.WithAlpha(0));
    EXPECT_EQ(symbols[2].color, Color::red);
    EXPECT_FALSE(symbols[3].color);
}

TEST(TextLayoutTest, WrapsAtSpacesAndSplitsOnlyAWordTooLongForALine) {
    // The box is exactly as wide as "one two", so a text that just fits must not wrap. The blank
    // line and the empty text both count as lines.
    const float width = Arranged("one two").Size().x;
    for (const auto& [text, lines] :
         {std::pair{"one two", 1}, {"one two one", 2}, {"one\n\ntwo", 3}, {"onetwoonetwo", 2}, {"", 1}}) {
        const TextLayout layout = Arranged(text, {.wrap = true}, {width, 0});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Size().x, width + 0.1f) << text;
    }
    // No letter fits into one pixel, yet each line still takes one, which gives three lines.
    EXPECT_EQ(Arranged("one", {.wrap = true}, {1, 0}).LineCount(), 3);
}

TEST(TextLayoutTest, ShrinksToItsBoxAsTheBoxChanges) {
    const TextStyle style{.size = 60, .minSize = 20};
    const float width = Arranged("Reroll", style).Size().x;
    TextLayout layout;
    // One layout is used throughout, so a size shrunk earlier must not stick. Half the width gives
    // 30, a tenth would give 6 but stops at the minimum of 20, and the full width returns to 60.
    for (const auto& [room, size] : {std::pair{0.5f, 30.0f}, {0.1f, 20.0f}, {1.0f, 60.0f}}) {
        layout.Arrange("Reroll", style, {width * room, 100});
        EXPECT_LE(layout.FontSize(), size);
        EXPECT_GT(layout.FontSize(), size * 0.95f);
    }
}

TEST(TextLayoutTest, AlignsInItsBox) {
    const Rect box{{100, 100}, {900, 500}};
    const struct {
        TextAlign align;
        VerticalAlign verticalAlign;
        Vec2 anchor;
    } cases[] = {{TextAlign::Left, VerticalAlign::Top, {0, 1}},
                 {TextAlign::Center, VerticalAlign::Middle, {0.5f, 0.5f}},
                 {TextAlign::Right, VerticalAlign::Bottom, {1, 0}}};
    for (const auto& [align, verticalAlign, anchor] : cases) {
        const TextLayout layout = Arranged("H", {.align = align, .verticalAlign = verticalAlign});
        DrawList list;
        layout.Paint(list, {}, box, Color::white);
        const auto letter = list.Vertices().last(4);
        // The y axis points up. For the top left the anchor is (100, 500), and the letter's centre
        // lies half the text's size to the right of it and below.
        const Vec2 expected = box.min + box.Size() * anchor + layout.Size() * (0.5f - anchor);
        EXPECT_LT(glm::distance((letter[0].position + letter[2].position) / 2.0f, expected), 1.5f);
    }
}

} // namespace
} // namespace fk
