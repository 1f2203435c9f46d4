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

private:
    static constexpr std::uint32_t heldInside = 2;

    const value_type* Data() const { return capacity > heldInside ? outside : inside; }
    value_type* Data() { return capacity > heldInside ? outside : inside; }

    union {
        value_type inside[heldInside];
        value_type* outside;
    };
    std::uint32_t count = 0;
    std::uint32_t capacity = heldInside;
};

} // namespace fk
