#pragma once

#include "engine/scene/Component.h"

namespace fk {

class CanvasGroup;
class Image;
class RectTransform;
struct ItemData;

/// The picture of a brick in the interface, in the brick's colours and as many cells wide.
class TrackBlockUI : public Component {
public:
    /// Its parent is one cell wide.
    Ref<RectTransform> sizeParent;
    Ref<Image> background;
    Ref<Image> backgroundSide;
    Ref<Image> borders;
    Ref<Image> itemIcon;
    Ref<Transform> fretVisualsParent;
    Ref<CanvasGroup> canvasGroup;

    void CreateItemVisual(const ItemData* data);
    void SetToSize(RectTransform& rect, Vec2 size);
    void SetupFrets() {}
};

} // namespace fk
