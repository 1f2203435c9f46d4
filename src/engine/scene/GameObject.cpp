#include "engine/scene/GameObject.h"

#include "engine/core/Console.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>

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
    newParent.TakeIn(TakeFromParent());
    parent = &newParent;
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
    placement->children.push_back(child->placement.get());
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::TakeFromParent() {
    const int index = SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(parent->children[index]);
    parent->children.erase(parent->children.begin() + index);
    parent->placement->children.erase(parent->placement->children.begin() + index);
    return self;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active || ended)
        return;
    activeSelf = active;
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

    activeSelf = false;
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
