#pragma once

#include <string>

namespace fk {

/// The folder "assets" beside the program, whatever the working directory. Throws when it is not there.
std::string FindAssetsFolder();

/// The folder for the player's data, created if need be.
std::string FindDataFolder();

} // namespace fk
