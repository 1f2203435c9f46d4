/*
 * Adds and looks up units and bricks by id, with a linear search shared by the lookups that give
 * null and those that throw.
 */
#include "game/data/GameData.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace fk {
namespace {

// The first match wins if an id occurs twice. The pointer is const when the container is, which
// lets the const and the editing lookups share this code.
auto* Find(auto& definitions, std::string_view id) {
    const auto found = std::ranges::find_if(definitions, [id](const auto& each) { return each.id == id; });
    return found == definitions.end() ? nullptr : &*found;
}

auto& Require(auto& definitions, std::string_view id) {
    if (auto* found = Find(definitions, id))
        return *found;
    throw std::out_of_range(fmt::format("No definition has the id \"{}\"", id));
}

} // namespace

BattleActorData& GameData::AddUnit(std::string id) {
    return units.emplace_back(BattleActorData{.id = std::move(id)});
}

ItemData& GameData::AddItem(std::string id) {
    ItemData& item = items.emplace_back();
    item.id = std::move(id);
    // Gives the new brick its first cell, so it doesn't start out empty.
    item.AddOriginCell();
    return item;
}

const BattleActorData* GameData::FindUnit(std::string_view id) const {
    return Find(units, id);
}

const ItemData* GameData::FindItem(std::string_view id) const {
    return Find(items, id);
}

BattleActorData& GameData::Unit(std::string_view id) {
    return Require(units, id);
}

ItemData& GameData::Item(std::string_view id) {
    return Require(items, id);
}

} // namespace fk
