#include "engine/draw/SortingGroup.h"

namespace fk {

SortingGroup* SortingGroup::Around(const GameObject* object) {
    while (object && !object->sortingGroup)
        object = object->Parent();
    return object ? object->sortingGroup : nullptr;
}

void SortingGroup::OnEnable() {
    membership.Join(*this);
    gameObject().sortingGroup = this;
}

void SortingGroup::OnDisable() {
    membership.Leave();
    gameObject().sortingGroup = nullptr;
}

} // namespace fk
