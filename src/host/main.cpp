#include "engine/draw/Atlas.h"
#include "host/Folders.h"
#include "host/Host.h"
#include "scenes/Game.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    try {
        fk::CatchQuitSignals();
        const std::string dataFolder = fk::FindDataFolder();
        fk::LockDataFolder(dataFolder);
        const std::string assetsFolder = fk::FindAssetsFolder();
        fk::atlas::Load(assetsFolder);
        const fk::Game game(assetsFolder);
        fk::PlayInWindow(game.FreshScenes(), assetsFolder, dataFolder);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
