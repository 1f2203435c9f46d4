#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fk {

enum class ActionType { onCurrencyValueChanged, onDemoButtonClicked };

/// The events that any part of a scene may listen to.
class EventManager : public Component {
public:
    /// Raised after a currency was added or spent, but not when it is reset.
    Event<> onCurrencyValueChanged;
    Event<> onDemoButtonClicked;

    void Init() {}

    /// `AddCallbackToEvent(ActionType::onCurrencyValueChanged, *this, &Badge::Refresh)`. It ends with its owner.
    template <class Owner, class Callback>
    void AddCallbackToEvent(ActionType type, Owner& owner, Callback callback) {
        if (Event<>* event = EventOf(type))
            event->Add(owner, std::move(callback));
    }

    void RemoveCallbackToEvent(ActionType type, const Object& owner);

private:
    Event<>* EventOf(ActionType type);
};

} // namespace fk
