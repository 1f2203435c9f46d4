#pragma once

namespace fk {

class GameObject;
class ProgressTrackRewardScreen;

/// The template of the reward popup, on a canvas of its own.
ProgressTrackRewardScreen& BuildRewardPopup(GameObject& parent);

} // namespace fk
