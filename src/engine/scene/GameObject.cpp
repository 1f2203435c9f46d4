#include "engine/scene/GameObject.h"

#include "engine/core/Console.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fk {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name(std::move(name)), placement(std::move(transform)) {
    placement->owner = this;
}

GameObject::~GameObject() = default;

GameObject& GameObject::Adopt(std::string childName, std::unique_ptr<Transform> transform) {
    GameObject& child = TakeIn(std::unique_ptr<GameObject>(new GameObject(std::move(childName), std::move(transform))));
    child.parent = this;
    child.activeInHierarchy = activeInHierarchy;
    child.doomed = doomed;
    child.placement->Attach(*placement, /*keepWorld=*/false);
    return child;
}

Component& GameObject::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    World::Current().Wake(added);
    return added;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->name == childName; });
    return found == children.end() ? nullptr : found->get();
}

GameObject* GameObject::Find(std::string_view wanted, Search search) {
    GameObject* match = nullptr;
    Visit(search, [&](const GameObject& object) {
        if (object.name == wanted)
            match = &object.transform().gameObject();
        return !match;
    });
    return match;
}

void GameObject::SetParent(GameObject& newParent, bool keepWorld) {
    if (ended)
        return;
    // A move that stays under the same sorting group, as all in the interface do, leaves everything below in its group.
    const SortingGroup* formerGroup = SortingGroup::Around(parent);
    newParent.TakeIn(TakeFromParent());
    parent = &newParent;
    if (SortingGroup::Around(parent) != formerGroup)
        SortingGroup::Regroup(*this);
    placement->Attach(newParent.transform(), keepWorld);
    if (newParent.ended)
        Destroy();
    Refresh();
}

void GameObject::Detach() {
    SetParent(World::Current().Root());
}

// From the end, as the young come last, and what leaves a crowded parent is often young: effects and projectiles.
int GameObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    for (std::size_t i = siblings.size(); i-- > 0;)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return static_cast<int>(siblings.size());
}

void GameObject::SetAsLastSibling() {
    parent->TakeIn(TakeFromParent());
}

GameObject& GameObject::TakeIn(std::unique_ptr<GameObject> child) {
    children.emplace_back(std::move(child));
    NoteChildrenFrom(children.size() - 1);
    return *children.back();
}

std::unique_ptr<GameObject> GameObject::TakeFromParent() {
    const int index = SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(parent->children[index]);
    parent->children.erase(parent->children.begin() + index);
    parent->NoteChildrenFrom(index);
    return self;
}

void GameObject::NoteChildrenFrom(std::size_t first) {
    const std::size_t kept = std::min(children.size(), activityKept);
    unsigned active = firstChildrenActive & ((1u << std::min(first, kept)) - 1);
    for (std::size_t i = first; i < kept; ++i)
        if (children[i]->activeSelf)
            active |= 1u << i;
    firstChildrenActive = static_cast<std::uint16_t>(active);
}

void GameObject::SetActiveSelf(bool active) {
    activeSelf = active;
    if (!parent)
        return;
    // Only the first few are kept; a child further on is not looked for.
    const auto& siblings = parent->children;
    const auto kept = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(siblings.size(), activityKept));
    const auto found = std::find_if(siblings.begin(), kept, [&](const auto& child) { return child.get() == this; });
    if (found == kept)
        return;
    const unsigned bit = 1u << (found - siblings.begin());
    parent->firstChildrenActive =
        static_cast<std::uint16_t>(active ? parent->firstChildrenActive | bit : parent->firstChildrenActive & ~bit);
}

namespace {

/// A doomed object whose parent stays, and its place among the parent's children.
struct Leaving {
    GameObject* parent;
    GameObject* object;
    std::size_t place = 0;

    friend auto operator<=>(const Leaving&, const Leaving&) = default;
};

/// Tells at a glance that most of a parent's children are not among a few that leave.
class AddressFilter {
public:
    void Add(const void* address) { bits[Hash(address) / 64] |= std::uint64_t{1} << (Hash(address) % 64); }
    bool MayHold(const void* address) const { return bits[Hash(address) / 64] >> (Hash(address) % 64) & 1; }

private:
    static std::size_t Hash(const void* address) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(address) * 0x9e3779b97f4a7c15u) >> 54);
    }

    std::array<std::uint64_t, 16> bits{};
};

} // namespace

// In the order of the list, as the same objects would be deleted one by one. What leaves a parent that stays, such as
// the crowded root of the world, is found there in one walk over the parent's children and leaves a gap that is
// closed once they have all gone, as finding and closing up after each alone would walk the thousands of siblings.
void GameObject::DeleteInOrder(const std::vector<Ref<GameObject>>& doomed) {
    std::vector<Leaving> leaving;
    for (const Ref<GameObject>& entry : doomed)
        if (GameObject* object = entry.Get(); object && !object->parent->doomed)
            leaving.push_back({object->parent, object});
    std::ranges::sort(leaving);
    leaving.erase(std::ranges::unique(leaving).begin(), leaving.end());
    for (auto first = leaving.begin(); first != leaving.end();) {
        const auto last =
            std::find_if(first, leaving.end(), [&](const Leaving& each) { return each.parent != first->parent; });
        if (last - first == 1) {
            first->place = static_cast<std::size_t>(first->object->SiblingIndex());
        } else {
            AddressFilter filter;
            for (auto each = first; each != last; ++each)
                filter.Add(each->object);
            const auto& siblings = first->parent->children;
            for (std::size_t i = 0; i < siblings.size(); ++i) {
                GameObject* sibling = siblings[i].get();
                if (!filter.MayHold(sibling))
                    continue;
                const auto found = std::lower_bound(first, last, Leaving{first->parent, sibling});
                if (found != last && found->object == sibling)
                    found->place = i;
            }
        }
        first = last;
    }

    for (const Ref<GameObject>& entry : doomed) {
        GameObject* object = entry.Get();
        if (!object)
            continue;
        GameObject& parent = *object->parent;
        if (parent.doomed) {
            object->TakeFromParent();
            continue;
        }
        const std::size_t place = std::ranges::lower_bound(leaving, Leaving{&parent, object})->place;
        parent.children[place].reset();
    }

    for (auto first = leaving.begin(); first != leaving.end();) {
        GameObject& parent = *first->parent;
        const auto last =
            std::find_if(first, leaving.end(), [&](const Leaving& each) { return each.parent != &parent; });
        const std::size_t gap = std::ranges::min(std::ranges::subrange(first, last), {}, &Leaving::place).place;
        parent.children.erase(std::remove(parent.children.begin() + gap, parent.children.end(), nullptr),
                              parent.children.end());
        parent.NoteChildrenFrom(gap);
        first = last;
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active || ended)
        return;
    SetActiveSelf(active);
    Refresh();
}

void GameObject::Destroy() {
    if (destroyRequested)
        return;
    destroyRequested = true;
    World::Current().DestroyLater(*this);
    Refresh();
}

void GameObject::KeepAcrossScenes() {
    survivesScenes = true;
    Detach();
}

// The callbacks may rearrange the tree, so none runs before the walk is over.
void GameObject::Refresh() {
    std::vector<Ref<Component>> affected;
    Inherit(affected);
    for (const Ref<Component>& component : affected)
        if (component)
            component->Settle();
}

void GameObject::Inherit(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && parent->activeInHierarchy;
    const bool ending = destroyRequested || parent->doomed;
    if (active == activeInHierarchy && ending == doomed)
        return;
    if (active != activeInHierarchy) {
        for (const auto& component : components) {
            component->EndRoutines();
            affected.emplace_back(*component);
        }
    }
    activeInHierarchy = active;
    doomed = ending;
    for (const auto& child : children)
        child->Inherit(affected);
}

void GameObject::NotifyDestroyed() {
    if (std::exchange(ended, true))
        return;
    // Listed beforehand, as the callbacks may move children in and out.
    std::vector<Ref<GameObject>> listed;
    for (const auto& child : children)
        listed.emplace_back(*child);

    SetActiveSelf(false);
    Refresh();
    // By index: a callback may still add components.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.awake)
            Guarded([&] { component.OnDestroy(); });
    for (const Ref<GameObject>& child : listed)
        if (child->parent == this)
            child->NotifyDestroyed();
}

} // namespace fk
