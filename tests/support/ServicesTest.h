#pragma once

#include "engine/storage/Files.h"
#include "game/data/GameData.h"
#include "game/menu/MainMenu.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/SaveManager.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/screens/MenuTop.h"
#include "scenes/Game.h"
#include "scenes/Registry.h"
#include "support/EngineTest.h"

namespace fk {

/// The registry and its services on a handful of data, with no screens. A test tunes `data`, then calls `Launch`.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        data.settings.levelsSettings.levels.resize(5);
        data.economy.currenciesSetup = {
            {.type = CurrencyType::Soft, .playerPrefs = "gems", .soundWhenGained = "gem"},
            {.type = CurrencyType::Ingame, .playerPrefs = "coins"},
            {.type = CurrencyType::ProgressTrackXP, .playerPrefs = "stars"},
        };
        data.sounds.dicoSFX["gem"] = {.clips = {"gem_1"}, .volume = 0.5f};
    }

    ~ServicesTest() override { engine.reset(); }

    /// Starts the game as a new process would, on what is in the data folder.
    void Launch() {
        ResetGameStatics();
        const auto build = [this](GameObject& root) {
            // Neither the menu's half of the start-up nor the battle's.
            FinishRegistry(BuildRegistry(root, data), data, static_cast<Mode>(-1));
        };
        Restart({{"MainMenu", build}, {"Game", build}});
        AttachIdleMenu();
    }

    void LaunchWithSave(std::string_view json) {
        WriteSave(json);
        Launch();
    }

    void WriteSave(std::string_view bytes) {
        files::CreateFolder(SaveFolder());
        files::Write(SavePath(), bytes);
    }

    std::string SaveFolder() const { return dataFolder.Path() + "/SaveFiles"; }
    std::string SavePath() const { return SaveFolder() + "/playerSave.savefile"; }
    std::string SaveBytes() const { return files::Read(SavePath()); }
    /// Makes every write fail, whoever runs the test, by putting a folder where the temporary file goes.
    void BlockWrites() { files::CreateFolder(SavePath() + ".tmp"); }

    static SaveManager& Saves() { return *SaveManager::get; }
    static EconomyManager& Economy() { return *R::get->economyManager; }

    GameData data;

private:
    /// Never wakes; it is there so that the economy finds a bank.
    void AttachIdleMenu() {
        GameObject& menu = Root().CreateChild("Idle menu");
        menu.SetActive(false);
        R::get->mode = Mode::Menu;
        R::get->mainMenu = menu.AddComponent<MainMenu>();
        R::get->mainMenu->menuTop = menu.AddComponent<MenuTop>();
        R::get->mainMenu->menuTop->bank = menu.AddComponent<Bank>();
    }
};

} // namespace fk
