#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

class Component;
class SortingGroup;

/// Whether a search goes into deactivated objects. None goes into objects that are about to be destroyed.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene tree. It owns its transform, its components and its children.
class GameObject final : public Object {
public:
    std::string name;

    ~GameObject() override;

    Transform& transform() const { return *placement; }

    /// Interface elements are made with `CreateChild<RectTransform>`.
    template <class TransformType = Transform>
    GameObject& CreateChild(std::string childName) {
        return Adopt(std::move(childName), std::make_unique<TransformType>());
    }

    /// Top-level objects have the root of the world for their parent; only that root has none.
    GameObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    /// How many of the first children have their activity kept here.
    static constexpr std::size_t activityKept = 16;
    /// Bit `i` tells whether child `i` is active itself, for the first `activityKept` children, and the bits past the
    /// last child are clear. Most parents have few children, and a walk skips the hidden ones without reading them.
    std::uint16_t FirstChildrenActive() const { return firstChildrenActive; }
    GameObject* FindChild(std::string_view childName) const;
    /// Makes this the parent's last child. It stays where it is in the world, or else keeps its local values.
    void SetParent(GameObject& newParent, bool keepWorld = true);
    /// Makes this a top-level object, staying where it is.
    void Detach();
    int SiblingIndex() const;
    void SetAsLastSibling();

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object, with its children, at the end of the frame. Harmless twice.
    void Destroy();
    /// Whether it goes at the end of this frame. Until then references to it hold, but it gets no more updates and its
    /// routines do not resume.
    bool IsDoomed() const { return doomed; }
    /// Makes this a top-level object that scene changes leave alone.
    void KeepAcrossScenes();

    /// Outside a template or a scene's builder, the component wakes before this returns.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks on this object, then on each of its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

    /// Looks on this object, then below it, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* match = nullptr;
        Visit(search, [&](const GameObject& object) { return !(match = object.GetComponent<T>()); });
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](const GameObject& object) {
            object.Collect(found);
            return true;
        });
        return found;
    }

    /// The first object of that name among this one and those below it.
    GameObject* Find(std::string_view wanted, Search search = Search::ActiveOnly);

private:
    friend class SortingGroup;
    friend class World;

    GameObject(std::string name, std::unique_ptr<Transform> transform);

    GameObject& Adopt(std::string childName, std::unique_ptr<Transform> transform);
    Component& Add(std::unique_ptr<Component> component);
    /// Adds a child at the end of the list.
    GameObject& TakeIn(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> TakeFromParent();
    /// Deletes the living ones of these, which have heard of their end, and takes them from their parents.
    static void DeleteInOrder(const std::vector<Ref<GameObject>>& doomed);
    /// Hands activity and doom down the tree, then lets the components react.
    void Refresh();
    void Inherit(std::vector<Ref<Component>>& affected);
    void NotifyDestroyed();
    void SetActiveSelf(bool active);
    /// Brings what is kept of the children's activity up to date from this place in the list on.
    void NoteChildrenFrom(std::size_t first);

    /// Goes on for as long as the visitor returns true.
    template <class Visitor>
    bool Visit(Search search, const Visitor& visitor) const {
        if (!visitor(*this))
            return false;
        for (const auto& child : children) {
            const bool searched = !child->destroyRequested && (child->activeSelf || search == Search::IncludeInactive);
            if (searched && !child->Visit(search, visitor))
                return false;
        }
        return true;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    }

    GameObject* parent = nullptr;
    /// Kept here because everything drawn looks for its group on every frame.
    SortingGroup* sortingGroup = nullptr;
    std::unique_ptr<Transform> placement;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
    bool doomed = false;
    /// Its components have been told of their end, which nothing takes back.
    bool ended = false;
    bool survivesScenes = false;
    /// Fits in what is left of the line that the walks read.
    std::uint16_t firstChildrenActive = 0;
};

} // namespace fk
