#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace fk {

/// The enabled components of one kind, for a system that works on all of them at once. A component keeps one of these
/// as a field, joins in `OnEnable` and leaves in `OnDisable`. The order is arbitrary, but the same on every run.
template <class T>
class ActiveSet {
public:
    /// Joining and leaving reorder it, so do not run the game's callbacks while walking it.
    static std::span<T* const> All() { return members; }

    void Join(T& component) {
        index = members.size();
        members.push_back(&component);
        memberships.push_back(this);
    }

    void Leave() {
        members[index] = members.back();
        memberships[index] = memberships.back();
        memberships[index]->index = index;
        members.pop_back();
        memberships.pop_back();
    }

private:
    static inline std::vector<T*> members;
    static inline std::vector<ActiveSet*> memberships;

    std::size_t index = 0;
};

} // namespace fk
