/*
 * Starts the game: finds the folders, loads the atlas and then the data, and plays until the
 * window's loop returns. A standard exception on the way is printed to stderr and becomes a
 * failing exit code.
 */
#include "engine/draw/Atlas.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/progress/SaveJSON.h"
#include "host/Folders.h"
#include "host/Host.h"
#include "scenes/Game.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

namespace {

/// What copies killed mid-write left half written. Only the copy that holds the lock may clear it away.
void ClearStrayDrafts(const std::filesystem::path& dataFolder) {
    fk::files::ClearDrafts(dataFolder / fk::preferences::fileName);
    fk::files::ClearDrafts(dataFolder / fk::SaveJSON::saveFolderPath / fk::SaveJSON::fileName);
}

} // namespace

int main() {
    try {
        fk::CatchQuitSignals();
        const std::string dataFolder = fk::FindDataFolder();
        // Without the lock the game still runs, but leaves the drafts alone.
        if (fk::LockDataFolder(dataFolder))
            ClearStrayDrafts(dataFolder);
        const std::string assetsFolder = fk::FindAssetsFolder();
        fk::atlas::Load(assetsFolder);
        // Kept in a local because the scene builders refer to its data for as long as PlayInWindow
        // runs them.
        const fk::Game game(assetsFolder);
        fk::PlayInWindow(game.FreshScenes(), assetsFolder, dataFolder);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
