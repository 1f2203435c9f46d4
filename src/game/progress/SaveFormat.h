#pragma once

#include "game/progress/SaveData.h"

#include <string>
#include <string_view>

namespace fk {

/// The save as the indented JSON of its file.
std::string SaveToJson(const SerializableSaveData& data);
/// Unknown members are ignored and missing ones keep their defaults. Throws for a text that is not a save.
SerializableSaveData SaveFromJson(std::string_view text);

} // namespace fk
