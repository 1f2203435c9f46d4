#pragma once

#include <string>

namespace fk {

/// The folder "assets" beside the program, whatever the working directory. Throws when it is not there.
std::string FindAssetsFolder();

/// The folder for the player's data, created if need be.
std::string FindDataFolder();

/// Keeps every other copy of the game off `folder` until this process ends, so that two never write one save. Throws,
/// with one line for the player, when another copy holds it. False, with a warning, when the folder cannot be locked
/// (as when it is read-only): the game then plays on without the lock.
bool LockDataFolder(const std::string& folder);

} // namespace fk
