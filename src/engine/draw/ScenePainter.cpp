#include "engine/draw/ScenePainter.h"

#include "engine/core/Console.h"
#include "engine/core/Prefetch.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"

#include <bit>

namespace fk {
namespace {

constexpr int ungrouped = 0;
/// How many drawables ahead a walk asks for each of the things that it reads through one another.
constexpr std::size_t ahead = 4;

/// Asks for what placing the walk's `i`th component will read: the component, its transform, and then the parent of
/// that, each a few places nearer than what it is found through. The component's object, which leads to its
/// transform, is read there without being asked for first. `at(j)` is the walk's `j`th component, or null. Always
/// inlined: out of line it only reads and prefetches, which the compiler takes for doing nothing, and it drops the
/// calls.
template <class At>
[[gnu::always_inline]] inline void PrefetchAhead(std::size_t count, std::size_t i, const At& at) {
    if (i + 3 * ahead < count)
        Prefetch(at(i + 3 * ahead));
    if (i + 2 * ahead < count)
        if (const Component* component = at(i + 2 * ahead))
            Prefetch(&component->transform());
    if (i + ahead < count)
        if (const Component* component = at(i + ahead))
            Prefetch(component->transform().Parent());
}

/// Layer and order in the upper half of a number that sorts back to front.
std::uint64_t Rank(Sorting sorting) {
    constexpr int orderBits = 24;
    constexpr int limit = 1 << (orderBits - 1);
    const auto order = static_cast<std::uint64_t>(std::clamp(sorting.order, -limit, limit - 1) + limit);
    return (static_cast<std::uint64_t>(sorting.layer) << orderBits | order) << 32;
}

/// A number that grows as the height falls.
std::uint32_t Nearness(float height) {
    const auto bits = std::bit_cast<std::uint32_t>(height + 0.0f);
    return bits >> 31 ? bits : bits ^ 0x7FFFFFFF;
}

} // namespace

const DrawList& ScenePainter::Paint(float windowScale) {
    const Camera* camera = Camera::Main();
    list.Begin(windowScale);
    Gather(/*withWorld=*/camera != nullptr);
    PaintGroup(ungrouped, camera ? camera->View() : Projection{});
    return list;
}

void ScenePainter::Gather(bool withWorld) {
    const auto sortingGroups = ActiveSet<SortingGroup>::All();
    groups.resize(std::max(groups.size(), sortingGroups.size() + 1));
    for (auto& members : groups)
        members.clear();

    int index = ungrouped;
    for (SortingGroup* group : sortingGroups)
        group->paintIndex = ++index;
    for (std::size_t i = 0; i < sortingGroups.size(); ++i) {
        PrefetchAhead(sortingGroups.size(), i, [&](std::size_t j) { return sortingGroups[j]; });
        SortingGroup* group = sortingGroups[i];
        File({.members = group->paintIndex}, *group, group->sorting, group->Outer());
    }

    const std::span<Drawable* const> drawables = ActiveSet<Drawable>::All();
    // As `PrefetchAhead`, for what filing a drawable reads: one that knows its group reads that, and nothing of its
    // object unless it is outside any group, where its height counts.
    const auto grouped = [](const Drawable& drawable) { return drawable.groupKnown && drawable.group; };
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        if (i + 3 * ahead < drawables.size())
            Prefetch(drawables[i + 3 * ahead]);
        if (i + 2 * ahead < drawables.size()) {
            const Drawable& drawable = *drawables[i + 2 * ahead];
            if (grouped(drawable))
                Prefetch(drawable.group);
            else
                Prefetch(&drawable.gameObject());
        }
        if (i + ahead < drawables.size())
            if (const Drawable& drawable = *drawables[i + ahead]; !grouped(drawable)) {
                Prefetch(&drawable.gameObject().transform());
                if (!drawable.groupKnown)
                    Prefetch(drawable.gameObject().Parent());
            }
        Drawable* drawable = drawables[i];
        if (drawable->sorting.layer == SortingLayer::Overlay)
            File({.drawable = drawable}, *drawable, drawable->sorting, nullptr);
        else if (withWorld)
            File({.drawable = drawable}, *drawable, drawable->sorting, drawable->Group());
    }
}

void ScenePainter::File(Item item, const Component& component, Sorting sorting, const SortingGroup* group) {
    item.id = component.GetInstanceID();
    item.rank = Rank(sorting);
    if (!group && sorting.layer != SortingLayer::Overlay)
        item.rank |= Nearness(component.transform().Position().y);
    groups[group ? group->paintIndex : ungrouped].push_back(item);
}

void ScenePainter::PaintGroup(int index, const Projection& view) {
    std::vector<Item>& items = groups[index];
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.rank != b.rank ? a.rank < b.rank : a.id < b.id; });
    for (std::size_t i = 0; i < items.size(); ++i) {
        PrefetchAhead(items.size(), i, [&](std::size_t j) { return items[j].drawable; });
        const Item& item = items[i];
        if (item.drawable) {
            const bool overlay = item.drawable->sorting.layer == SortingLayer::Overlay;
            Guarded([&] { item.drawable->Paint(list, overlay ? Projection{} : view); });
        } else {
            PaintGroup(item.members, view);
        }
    }
}

} // namespace fk
