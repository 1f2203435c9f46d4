#include "Benchmark.h"
#include "Memory.h"
#include "Saves.h"
#include "Timings.h"

#include "game/board/GameManager.h"
#include "game/core/R.h"
#include "players/MenuPlayer.h"
#include "players/Shopper.h"
#include "players/Waiting.h"

#include <fmt/core.h>

#include <filesystem>

namespace fk {
namespace {

/// Enough for the heap and the console's lines to have reached their size.
constexpr int warmUpTrips = 5;
constexpr int trips = 100;
constexpr float fightTime = 10;

/// Goes from the menu into a level, shops, and leaves in the thick of the first wave.
class RoundTrips {
public:
    Timings battleLoads;
    Timings menuLoads;

    // Every scene writes the save as it starts, and a player waits for a real disk.
    RoundTrips() : game(FOLDER_ON_DISK) { StartInMenu(game, {}, endOfCampaign); }

    void MakeOne() {
        R::get->LoadNextLevel();
        TimeLoad(battleLoads);
        Fight();
        R::get->LoadMainMenu();
        TimeLoad(menuLoads);
        MenuPlayer(game).Arrive();
        game.devices = {};
    }

private:
    /// The whole frame in which one scene goes and the next comes, up to its list of quads.
    void TimeLoad(Timings& loads) {
        const bool wasInMenu = IsInMenu();
        Timings frame;
        while (IsInMenu() == wasInMenu) {
            frame = {};
            frame.Time([&] {
                game.Step();
                game.Draw();
            });
        }
        loads.Add(frame);
    }

    void Fight() {
        BoardPlayer board(game);
        RunRecord record;
        if (!board.WaitForShop())
            throw std::runtime_error("The loot phase never came");
        Shopper(game, {}, record).Shop();
        if (!board.Fight())
            throw std::runtime_error("The wave would not start");
        game.RunFor(fightTime);
    }

    GameDriver game;
};

std::vector<Figure> Measure() {
    std::filesystem::remove_all(FOLDER_ON_DISK);
    std::filesystem::create_directory(FOLDER_ON_DISK);
    RoundTrips player;
    for (int trip = 0; trip < warmUpTrips; ++trip)
        player.MakeOne();
    const double memoryBefore = ResidentMegabytes();
    for (int trip = 0; trip < trips; ++trip)
        player.MakeOne();
    const double growth = ResidentMegabytes() - memoryBefore;

    Remark("Loading the battle: " + player.battleLoads.Summary());
    Remark("Loading the menu: " + player.menuLoads.Summary());
    return {{"scene_load_ms", std::max(player.battleLoads.Mean(), player.menuLoads.Mean())},
            {"memory_growth_mb", growth}};
}

const Benchmark benchmark("scenes", Measure);

} // namespace
} // namespace fk
