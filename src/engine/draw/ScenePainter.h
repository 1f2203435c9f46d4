#pragma once

#include "engine/draw/DrawList.h"

#include <cstdint>
#include <vector>

namespace fk {

class Component;
class Drawable;
class SortingGroup;
struct Sorting;

/// Turns all enabled drawables into one draw list, as the main camera sees them. Without a camera only the overlay
/// shows.
class ScenePainter {
public:
    /// The list holds until the next call.
    const DrawList& Paint(float windowScale);

private:
    struct Item {
        std::uint64_t rank = 0;
        int id = 0;
        /// For a group: the index of its members.
        int members = 0;
        Drawable* drawable = nullptr;
    };

    void Gather(bool withWorld);
    void File(Item item, const Component& component, Sorting sorting, const SortingGroup* group);
    void PaintGroup(int index, const Projection& view);

    /// The members of each sorting group, after those of none.
    std::vector<std::vector<Item>> groups;
    DrawList list;
};

} // namespace fk
