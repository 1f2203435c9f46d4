#pragma once

#include <functional>
#include <string>

namespace fk {

struct ItemData;

/// Which bricks a player will have anything to do with. Without a rule, that is all of them, each in its season.
struct Taste {
    /// A player with a rule takes every brick that passes it, needed or not.
    std::function<bool(const ItemData&)> rule;

    bool IsOrdinary() const { return !rule; }
    bool Allows(const ItemData& brick) const { return !rule || rule(brick); }

    static Taste Nothing();
    /// Minions that have to walk up to their enemy.
    static Taste Melee();
    static Taste Healing();
    static Taste Only(std::string brickId);
};

/// How a player goes about a level.
enum class Manner {
    /// Shops with sense and takes the card that helps its board the most.
    Reference,
    /// Buys the cheapest brick it can pay for and drops it on the first free cell, never merges, sells or rerolls, and
    /// takes the first card: a newcomer who has not yet learned the game.
    Plain,
};

/// What a brick is for, as its sheet tells a player.
enum class Role { Troop, Weapon, Support, Healing, Income };

Role RoleOf(const ItemData& brick);
bool HitsAnArea(const ItemData& brick);

} // namespace fk
