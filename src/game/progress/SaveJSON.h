#pragma once

#include "engine/scene/Component.h"
#include "game/progress/SaveData.h"

#include <string>

namespace fk {

/// The save file in the data folder. A write replaces it whole or not at all, and throws when it fails.
class SaveJSON : public Component {
public:
    static constexpr char saveFolderPath[] = "SaveFiles";
    static constexpr char fileName[] = "playerSave.savefile";

    /// Creates the folder and an empty file, where they are missing.
    void CreateInitialSave() const;
    void Save(const SerializableSaveData& data) const;
    /// Never fails: without a readable save it gives fresh data. An unreadable file is kept, with ".bad" added to its
    /// name.
    SerializableSaveData LoadSave() const;
    void DeleteSave() const;
    /// Empty when there is no file.
    std::string GetFullJsonString() const;
};

} // namespace fk
