#include "engine/draw/SortingGroup.h"

#include "engine/draw/Drawable.h"

namespace fk {

SortingGroup* SortingGroup::Around(const GameObject* object) {
    while (object && !object->sortingGroup)
        object = object->Parent();
    return object ? object->sortingGroup : nullptr;
}

// Every change that can alter what `Around` finds, in the groups of the objects or in their parents, comes through
// here, so what it found may be kept until then. That spares the painter a walk up the tree for each thing drawn on
// every frame.
void SortingGroup::Regroup(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
            drawable->groupKnown = false;
        else if (auto* group = dynamic_cast<SortingGroup*>(component.get()))
            group->outerKnown = false;
    }
    for (const auto& child : object.Children())
        Regroup(*child);
}

SortingGroup* SortingGroup::Outer() {
    if (!outerKnown) {
        outer = Around(gameObject().Parent());
        outerKnown = true;
    }
    return outer;
}

void SortingGroup::OnEnable() {
    membership.Join(*this);
    gameObject().sortingGroup = this;
    Regroup(gameObject());
}

void SortingGroup::OnDisable() {
    membership.Leave();
    gameObject().sortingGroup = nullptr;
    Regroup(gameObject());
}

} // namespace fk
