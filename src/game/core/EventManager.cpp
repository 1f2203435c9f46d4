#include "game/core/EventManager.h"

namespace fk {

void EventManager::RemoveCallbackToEvent(ActionType type, const Object& owner) {
    if (Event<>* event = EventOf(type))
        event->Remove(owner);
}

Event<>* EventManager::EventOf(ActionType type) {
    switch (type) {
    case ActionType::onCurrencyValueChanged: return &onCurrencyValueChanged;
    case ActionType::onDemoButtonClicked: return &onDemoButtonClicked;
    }
    return nullptr;
}

} // namespace fk
