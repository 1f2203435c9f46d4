/*
 * Stores components in place while they fit and on the heap beyond that. The capacity is not
 * stored: `Room` derives it from the count, so growth and release must agree with it.
 */
#include "engine/scene/ComponentList.h"

#include "engine/scene/Component.h"

#include <bit>
#include <new>

namespace fk {

// First to last, as a vector would.
ComponentList::~ComponentList() {
    value_type* data = Data();
    for (std::uint32_t i = 0; i < count; ++i)
        data[i].~value_type();
    if (Outside())
        std::allocator<value_type>().deallocate(outside, Room(count));
}

std::size_t ComponentList::Room(std::size_t length) {
    return length <= heldInside ? heldInside : std::bit_ceil(length);
}

ComponentList::value_type& ComponentList::emplace_back(value_type component) {
    using Role = Component::CanvasRole;
    // Read before the component is moved into the list.
    const Role role = component->GetCanvasRole();
    if (count < rolesKept && role != Role::none && role != Role::effect)
        seenByCanvas |= std::uint32_t{1} << count;

    value_type* data = Data();
    if (count == Room(count)) {
        // Full at 8 on the heap, it moves to 16, which is also `Room(9)`. Leaving the inside room
        // fits this rule only if `heldInside` is a power of two.
        value_type* moved = std::allocator<value_type>().allocate(2 * count);
        for (std::uint32_t i = 0; i < count; ++i) {
            new (moved + i) value_type(std::move(data[i]));
            data[i].~value_type();
        }
        if (Outside())
            std::allocator<value_type>().deallocate(outside, count);
        data = outside = moved;
    }
    return *new (data + count++) value_type(std::move(component));
}

} // namespace fk
