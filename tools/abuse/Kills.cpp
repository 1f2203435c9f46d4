/*
 * Checks that a save survives the death of its writer at any moment. Each round forks the running
 * game; the copy saves a rising number and reports it through a pipe, while the parent kills it
 * after a random delay of up to 5 milliseconds. The parent then restarts its own game from the
 * shared folder and compares what was loaded with the save it began with, where nothing but that
 * number may differ.
 */
#include "Abuse.h"
#include "engine/core/Random.h"
#include "game/progress/SaveFormat.h"
#include "game/progress/SaveJSON.h"
#include "game/progress/SaveManager.h"
#include "support/players/RandomPlayer.h"
#include "support/players/Referee.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace fk {
namespace {

constexpr char counter[] = "Soft";

/// Counts up in the save, and reports each number once it is written.
[[noreturn]] void SaveForever(int reports) {
    SaveManager& save = *SaveManager::get;
    // The order matters: a number is reported only after its save, so the save on disk is never
    // behind the last report and at most one ahead.
    for (int count = save.GetCurrencyValue(counter) + 1;; ++count)
        if (save.SetCurrencyValue(counter, count) || write(reports, &count, sizeof count) < 0)
            _exit(EXIT_FAILURE);
}

/// Returns the last number that the copy of this process reported.
int ForkAndKill(int afterMicroseconds) {
    std::array<int, 2> ends{};
    const pid_t saver = pipe(ends.data()) == 0 ? fork() : -1;
    const auto [readEnd, writeEnd] = ends;
    if (saver < 0)
        throw std::runtime_error("Cannot start another process");
    if (saver == 0)
        SaveForever(writeEnd);
    // While the parent held this end open, the reads below would never come to the end of the
    // pipe.
    close(writeEnd);

    int count = 0;
    const auto readReport = [&count, from = readEnd] { return read(from, &count, sizeof count) > 0; };
    // Waits for the first finished save, so that the kill falls among saves and not before them.
    if (!readReport())
        throw std::runtime_error("The game could not save at all");
    usleep(afterMicroseconds);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    // Reads what is left in the pipe. Each report overwrites the one before, and the read that
    // finds the end leaves the last in place.
    while (readReport()) {
    }
    close(readEnd);
    return count;
}

/// Counts the drafts that a killed copy left half written, and clears them away.
int ClearDrafts(const std::string& folder) {
    int drafts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmp")
            drafts += std::filesystem::remove(entry.path());
    return drafts;
}

std::string SaveWithCount(SerializableSaveData data, int count) {
    data.Currencies->SetCurrencyValue(counter, count);
    return SaveToJson(data);
}

} // namespace

bool KillWhileSaving(int kills) {
    GameDriver game;
    Referee referee(game);
    game.Start();
    RandomPlayer(game, {}).SkipAhead();
    const SerializableSaveData start = SaveManager::get->Data();
    const std::string folder = fmt::format("{}/{}", game.DataFolder(), SaveJSON::saveFolderPath);

    Random random;
    int midWrite = 0;
    int damaged = 0;
    for (int i = 0; i < kills; ++i) {
        const int reported = ForkAndKill(random.Range(0, 5000));
        // Adds 1 for a kill that left drafts, however many. Clearing them each round keeps them
        // from being counted again after the next kill.
        midWrite += ClearDrafts(folder) > 0;
        game.Restart();
        const std::string loaded = SaveToJson(SaveManager::get->Data());
        // If 57 was the last report, the copy may have died between saving 58 and reporting it, so
        // 57 and 58 both pass.
        damaged += loaded != SaveWithCount(start, reported) && loaded != SaveWithCount(start, reported + 1);
    }

    for (const auto& [fault, frame] : referee.faults)
        fmt::print("{}\n", fault);
    fmt::print("{} kills, {} with a write half done, {} saves damaged\n", kills, midWrite, damaged);
    return damaged == 0 && referee.faults.empty();
}

} // namespace fk
