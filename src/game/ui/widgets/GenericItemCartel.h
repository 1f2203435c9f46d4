#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Image;
struct ItemData;

/// A reward card for a brick. It is laid down empty, and revealed by `Show`.
class GenericItemCartel : public Component {
public:
    Ref<Image> icon;

    void Init(const ItemData* item);
    void Refresh(const ItemData* item);
    void Show(bool instant = false);
    void Hide() { SetObjectActive(false); }
};

} // namespace fk
