#include "engine/scene/ComponentList.h"

#include "engine/scene/Component.h"

#include <new>

namespace fk {

// First to last, as a vector would.
ComponentList::~ComponentList() {
    value_type* data = Data();
    for (std::uint32_t i = 0; i < count; ++i)
        data[i].~value_type();
    if (capacity > heldInside)
        std::allocator<value_type>().deallocate(outside, capacity);
}

ComponentList::value_type& ComponentList::emplace_back(value_type component) {
    if (count == capacity) {
        const std::uint32_t grown = capacity * 2;
        value_type* moved = std::allocator<value_type>().allocate(grown);
        value_type* data = Data();
        for (std::uint32_t i = 0; i < count; ++i) {
            new (moved + i) value_type(std::move(data[i]));
            data[i].~value_type();
        }
        if (capacity > heldInside)
            std::allocator<value_type>().deallocate(outside, capacity);
        outside = moved;
        capacity = grown;
    }
    return *new (Data() + count++) value_type(std::move(component));
}

} // namespace fk
