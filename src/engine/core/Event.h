#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace fk {

/// A list of callbacks, run in the order they were added. Each has an owner and ends with it. A callback may add and
/// remove others: new ones wait for the next raise, removed ones are not run any more.
template <class... Arguments>
class Event {
public:
    /// Takes a function, or a member function of the owner: `Add(*this, &Tag::Refresh)`.
    template <class Owner, class Callback>
    void Add(Owner& owner, Callback callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        if constexpr (std::is_member_function_pointer_v<Callback>)
            listeners.push_back(std::make_shared<Listener>(Listener{owner, std::bind_front(callback, &owner)}));
        else
            listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    /// Removes every callback of that owner.
    void Remove(const Object& owner) {
        for (const auto& listener : listeners)
            if (listener->owner.Get() == &owner)
                listener->owner = nullptr;
    }

    void Clear() {
        for (const auto& listener : listeners)
            listener->owner = nullptr;
        listeners.clear();
    }

    void Invoke(Arguments... arguments) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot)
            if (listener->owner)
                listener->callback(arguments...);
    }

private:
    struct Listener {
        Ref<const Object> owner;
        std::function<void(Arguments...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace fk
