/*
 * Copies an item's width, colours and icon onto the image parts of its picture, which must all be
 * set first.
 */
#include "game/ui/widgets/TrackBlockUI.h"

#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "game/data/ItemData.h"

namespace fk {

void TrackBlockUI::CreateItemVisual(const ItemData* data) {
    // A parent 80 wide and an item of 3 cells give 240.
    sizeParent->SetWidth(sizeParent->ParentRect()->Size().x * static_cast<float>(data->GetItemWidth()));
    backgroundSide->color = data->ItemThicknessColor;
    borders->color = data->OutlineAndFretColor;
    background->GetComponent<GradientEffect>()->gradient = {{{data->GradientBot, 0}, {data->GradientTop, 1}}};
    itemIcon->sprite = data->Icon;
}

void TrackBlockUI::SetToSize(RectTransform& rect, Vec2 size) {
    rect.SetWidth(size.x);
}

} // namespace fk
