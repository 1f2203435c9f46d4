#pragma once

namespace fk {

class SequencerItem;

/// Does what the brick's definition says, from where the brick lies. Returns whether that counts as having acted, which
/// is what a curse is paid for.
bool FireBrickAction(const SequencerItem& brick);

} // namespace fk
