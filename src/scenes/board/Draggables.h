#pragma once

namespace fk {

class ExtraSlot;
class GameObject;
class SequencerItem;

// Both get their shape from their `Init`.
SequencerItem& BuildBrick(GameObject& parent);
ExtraSlot& BuildExtraSlot(GameObject& parent);

} // namespace fk
