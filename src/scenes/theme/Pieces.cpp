/*
 * The basic pieces that the screens are put together from. Box makes a child with a rect and puts
 * it in place, Surface adds an image to it, and Plate, Pill, Slab, Picture and the others are
 * surfaces with a sprite or a setting of their own. Text does the same for labels, and Paragraph
 * changes its style for longer reading. Row, Column and ScrollingList add a layout that arranges
 * whatever children come later. They return the new piece, so that callers can adjust it or build
 * into it.
 */
#include "scenes/theme/Pieces.h"

#include "engine/draw/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "game/ui/widgets/UIAnimation.h"

namespace fk {
namespace {

// Grey, like a value outside the enum, leaves the switch and gets the sprite below it, so there is
// always a name to return.
std::string_view SlabSprite(Tone tone) {
    switch (tone) {
    case Tone::Gold: return "ui/slab_gold";
    case Tone::Green: return "ui/slab_green";
    case Tone::Blue: return "ui/slab_blue";
    case Tone::Violet: return "ui/slab_violet";
    case Tone::Red: return "ui/slab_red";
    case Tone::Grey: break;
    }
    return "ui/slab_grey";
}

TextAlign AlignOf(Justify justify) {
    switch (justify) {
    case Justify::Left: return TextAlign::Left;
    case Justify::Right: return TextAlign::Right;
    case Justify::Centre: break;
    }
    return TextAlign::Center;
}

// The same choice as a share of the free width, for layouts: 0 is left, 0.5 the middle and 1
// right.
float FractionOf(Justify justify) {
    return justify == Justify::Left ? 0.0f : justify == Justify::Right ? 1.0f : 0.5f;
}

} // namespace

GameObject& Overlay(Parent parent, std::string name, int order) {
    return CreateOverlayCanvas(parent.object, std::move(name), order).gameObject();
}

GameObject& Box(Parent parent, std::string name, Place place) {
    GameObject& box = parent.object.CreateChild<RectTransform>(std::move(name));
    // Applied before the box is returned, because callers such as Pill read its size straight
    // away.
    place.ApplyTo(RectOf(box));
    return box;
}

// An empty name gives a plain area of the tint, called "Image". Otherwise the object is named
// after its sprite.
Image& Surface(Parent parent, std::string_view sprite, Place place, Color tint) {
    auto& image = Box(parent, sprite.empty() ? "Image" : std::string(sprite), place).AddComponent<Image>();
    if (!sprite.empty())
        image.sprite = FindSprite(sprite);
    image.color = tint;
    return image;
}

Image& Picture(Parent parent, std::string_view sprite, Place place, Color tint) {
    Image& image = Surface(parent, sprite, place, tint);
    // Keeps the sprite's proportions, so a place of another shape leaves space free instead of
    // stretching it.
    image.preserveAspect = true;
    return image;
}

Image& Blocker(Parent parent, Color color, Place place) {
    Image& image = Surface(parent, "", place, color);
    image.raycastTarget = true;
    return image;
}

Image& Backdrop(Parent parent, Color top, Color bottom, Place place) {
    Image& image = Surface(parent, "", place);
    // Between takes the lower colour first, the reverse of this function's own order.
    image.gameObject().AddComponent<GradientEffect>().gradient = Gradient::Between(bottom, top);
    return image;
}

Image& Plate(Parent parent, Place place, Color color) {
    return Surface(parent, "ui/round", place, color);
}

Image& Card(Parent parent, Place place, Color color) {
    Image& card = Plate(parent, place, color);
    // A little larger than the card, so that no fringe of its colour shows around the line.
    Surface(card, "ui/outline", Stretch(-1), theme::ink);
    return card;
}

Image& Pill(Parent parent, Place place, Color color) {
    constexpr float spriteHeight = 64;
    Image& pill = Surface(parent, "ui/pill", place, color);
    // Fits the round ends to the height: a pill 32 high gets 0.5. It is read once, so a pill whose
    // height changes later needs a new scale.
    pill.borderScale = pill.rectTransform().Size().y / spriteHeight;
    return pill;
}

Image& Slab(Parent parent, Tone tone, Place place) {
    return Surface(parent, SlabSprite(tone), place);
}

Label& Ribbon(Parent parent, std::string title, Place place) {
    constexpr float spriteHeight = 140;
    Image& banner = Surface(parent, "ui/ribbon", place);
    // Everything follows the height. At 160 the scale is about 1.14, which gives a title of about
    // 71, side margins of 82 and a lower margin of 41 that lifts the title above the middle.
    const float scale = banner.rectTransform().Size().y / spriteHeight;
    banner.borderScale = scale;
    return Text(banner, std::move(title), Stretch(72 * scale, 0, 72 * scale, 36 * scale), {.size = 62 * scale});
}

Image& Rays(Parent parent, Place place, Color tint) {
    Image& rays = Surface(parent, "ui/rays", place, tint);
    auto& turn = rays.gameObject().AddComponent<UIAnimation>();
    // One turn a minute at an even pace. A full turn ends where it began, so the repeat does not
    // show.
    turn.Duration = 60;
    turn.IgnoreTimeScale = true;
    turn.Animations = {{.AnimationType = AnimationType::Rotate,
                        .EaseType = Ease::Linear,
                        .LoopCount = Tween::forever,
                        .endRotation = {0, 0, -360}}};
    return rays;
}

Label& Text(Parent parent, std::string text, Place place, TextLook look) {
    // Long text may shrink to 0.6 of its size, so 50 goes down to 30 at the least.
    const TextStyle style{
        .size = look.size, .align = AlignOf(look.justify), .minSize = look.size * 0.6f, .lineHeight = 1.1f};
    auto& label = Box(parent, "Text", place).AddComponent<Label>(std::move(text), style);
    label.color = look.color;
    return label;
}

// Starts as Text and then overrides its style, so the size, the colour and the smallest size still
// come from there. Lines wrap and stand further apart, without outline or shadow.
Label& Paragraph(Parent parent, std::string text, Place place, TextLook look) {
    Label& label = Text(parent, std::move(text), place, look);
    label.style.weight = FontWeight::Bold;
    label.style.wrap = true;
    label.style.lineHeight = 1.25f;
    label.style.outline = 0;
    label.style.shadow = 0;
    return label;
}

GameObject& Row(Parent parent, Place place, float gap, Justify justify) {
    GameObject& row = Box(parent, "Row", place);
    row.AddComponent<LinearLayout>(Axis::Horizontal, gap).alignment = {FractionOf(justify), 0.5f};
    return row;
}

GameObject& Column(Parent parent, Place place, float gap) {
    GameObject& column = Box(parent, "Column", place);
    // Centred across and packed from the top, as 1 is the upper end.
    column.AddComponent<LinearLayout>(Axis::Vertical, gap).alignment = {0.5f, 1};
    return column;
}

ScrollView& ScrollingList(Parent parent, Place place, ListLook look) {
    ScrollView& view = MakeScrollView(Box(parent, "List", place));
    GameObject& content = view.content->gameObject();
    // Points to whichever layout is chosen, so that the settings they share are written once
    // below.
    LayoutGroup* layout = nullptr;
    // With one column or fewer the list is a plain stack, and cellSize is not used.
    if (look.columns > 1) {
        auto& grid = content.AddComponent<GridLayout>();
        grid.columns = look.columns;
        grid.cellSize = look.cellSize;
        grid.spacing = Vec2(look.gap);
        layout = &grid;
    } else {
        layout = &content.AddComponent<LinearLayout>(Axis::Vertical, look.gap);
    }
    layout->padding = {.top = look.padding, .bottom = look.padding};
    layout->alignment = {0.5f, 1};
    // The content grows with its children, and that height is what the view scrolls through.
    layout->fitHeight = true;
    return view;
}

} // namespace fk
