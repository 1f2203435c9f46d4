#pragma once

#include <functional>
#include <string_view>

// A player waits for the game to be ready, but not for ever: each of these throws when its patience runs out.

namespace fk {

class GameDriver;
class GameObject;

using Condition = std::function<bool()>;

bool IsInMenu();
/// Whether a tap on the object's middle would land on it.
bool IsWithinReach(const GameObject& object);

/// `what` finishes the sentence "Gave up waiting for...".
void WaitFor(GameDriver& game, const Condition& condition, std::string_view what);
/// Taps whenever the target is within reach, until that has had its effect.
void TapUntil(GameDriver& game, GameObject& target, const Condition& done, std::string_view what);
void TapTextWhenShown(GameDriver& game, std::string_view text);

} // namespace fk
