#pragma once

#include "engine/core/Event.h"

/// Stands in for an analytics service: its events go to the console, and nothing leaves the device.
namespace fk::analytics {

/// Raised once, at the end of the first frame, so that a `Start` of the first scene is in time to subscribe. It passes
/// the player's consent to advertising and to tracking, neither of which is ever asked for.
inline Event<bool, bool> initializationFinished;

void LevelStarted(int level);
void LevelEnded(bool success, int score, int level);

// For the engine.
void FinishInitialization();

} // namespace fk::analytics
