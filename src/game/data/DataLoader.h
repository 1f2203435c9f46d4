#pragma once

#include "game/data/GameData.h"
#include "game/data/TemplateCatalog.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fk {

/// Where the loader finds what it reads and what the data refers to.
struct DataSource {
    /// The bytes of a file, named from the assets folder ("data/units.json"); nothing when it is missing.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    /// Null for an unknown name.
    std::function<const Sprite*(const std::string& name)> findSprite;
    TemplateCatalog catalog;

    /// The files under an assets folder, and the sprites that the engine has loaded.
    static DataSource FromFolder(std::string assetsFolder, TemplateCatalog catalog);
};

struct LoadedData {
    /// Null when there are problems.
    std::unique_ptr<GameData> data;
    /// One line each, naming the file, the entry and the field.
    std::vector<std::string> problems;
};

/// The level generator's tool skips the stored waves, which it is about to replace.
enum class StoredWaves { Read, Skip };

/// Reads the JSON files of assets/data and checks that the game can run on them.
LoadedData LoadGameData(const DataSource& source, StoredWaves waves = StoredWaves::Read);

} // namespace fk
