#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fk {

class Component;

/// An object's components, in the order they were added. The first two lie in the object itself: most objects have no
/// more, and a walk over the tree then reads no other line to learn what each one holds.
class ComponentList {
public:
    using value_type = std::unique_ptr<Component>;

    /// For how many of the first components the list notes whether a canvas makes something of them.
    static constexpr std::size_t rolesKept = 32;

    ComponentList() {}
    ~ComponentList();
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    const value_type* begin() const { return Data(); }
    const value_type* end() const { return Data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const value_type& operator[](std::size_t index) const { return Data()[index]; }

    value_type& emplace_back(value_type component);

    /// Bit `i` tells whether component `i` is one that a canvas looks at as it walks (a graphic, group, clip or
    /// canvas), for the first `rolesKept`. A component's role is fixed when it is made, and the others are passed over
    /// unread.
    std::uint32_t SeenByCanvas() const { return seenByCanvas; }

private:
    static constexpr std::uint32_t heldInside = 2;

    /// The list only grows, by doubling, so its room follows from its length.
    static std::size_t Room(std::size_t length);
    bool Outside() const { return count > heldInside; }
    const value_type* Data() const { return Outside() ? outside : inside; }
    value_type* Data() { return Outside() ? outside : inside; }

    union {
        value_type inside[heldInside];
        value_type* outside;
    };
    std::uint32_t count = 0;
    std::uint32_t seenByCanvas = 0;
};

} // namespace fk
