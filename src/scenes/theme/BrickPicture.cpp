/*
 * Draws a brick as a stack of board sprites and hands the layers to a TrackBlockUI. Measures are
 * those of a board cell of 83, scaled to the height of the given cell.
 */
#include "scenes/theme/BrickPicture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/ui/widgets/TrackBlockUI.h"

namespace fk {

TrackBlockUI& BuildBrickPicture(Parent parent, Place cell) {
    constexpr float boardCell = 83;
    GameObject& object = Box(parent, "Brick", cell);
    const Vec2 size = RectOf(object).Size();
    // A cell 166 high gives 2, so the side sticks out by 12 instead of 6.
    const float scale = size.y / boardCell;
    // Apart from the object, so that the brick can change its width while the object keeps the
    // place of its cell.
    GameObject& body = Box(object, "Body", Sized(size.x, size.y));
    const auto layer = [&](std::string_view sprite, Place place) -> Image& {
        Image& image = Surface(body, sprite, place);
        image.borderScale = scale;
        return image;
    };

    auto& brick = object.AddComponent<TrackBlockUI>();
    brick.sizeParent = RectOf(body);
    brick.canvasGroup = object.AddComponent<CanvasGroup>();
    // The negative margin lets the side show below the background, which is made next and covers
    // the rest of it.
    brick.backgroundSide = layer("board/brick_body", Stretch(0, 0, 0, -6 * scale));
    brick.background = layer("board/brick_body", Stretch());
    brick.background->gameObject().AddComponent<GradientEffect>();
    layer("board/brick_gloss", Stretch());
    brick.borders = layer("board/brick_outline", Stretch(scale));
    brick.fretVisualsParent = Box(body, "Frets").transform();
    brick.itemIcon = Picture(body, "", Centre(0, 2 * scale, size.y * 0.76f, size.y * 0.76f));
    return brick;
}

} // namespace fk
