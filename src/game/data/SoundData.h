#pragma once

#include <map>
#include <string>
#include <vector>

namespace fk {

/// One sound and its variants.
struct SoundData {
    /// A note on where it is heard.
    std::string place;
    /// The files of assets/sounds, without folder or extension.
    std::vector<std::string> clips;
    float volume = 1;
    /// The output group; empty for the sound manager's default.
    std::string mixer;
};

/// The sound manager's lists, by sound name.
struct SoundLists {
    std::map<std::string, SoundData> dicoSFX;
    std::map<std::string, SoundData> dicoLoops;
};

} // namespace fk
