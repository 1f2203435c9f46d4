/*
 * Plays trials of the game through a GameDriver and returns a RunRecord for each attempt at a
 * level. PlayLevel writes a save with the wanted progress and plays one level from it, while
 * PlayCampaign loops between a LevelPlayer for the fight and a MenuPlayer for the spending. Both
 * create the ErrorCounter before the GameDriver, so that it hears what the game logs from its
 * start on and outlives it. The helpers read globals such as R::get and SaveManager::get, so they
 * need a started game.
 */
#include "players/Trials.h"

#include "engine/core/Console.h"
#include "game/board/BoardAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/data/GameData.h"
#include "game/progress/SaveManager.h"
#include "players/LevelPlayer.h"
#include "players/MenuPlayer.h"

#include <fmt/core.h>

#include <set>
#include <utility>

namespace fk {
namespace {

/// Counts the errors that the game logs while it lives, and prints each text once.
class ErrorCounter {
public:
    explicit ErrorCounter(std::uint64_t seed) {
        // The handler keeps `this`, so the counter must not be copied, and its destructor has to
        // take the handler away again.
        console::Redirect([this, seed](const console::Line& line) {
            if (line.type == LogType::Warning)
                return;
            // Repeats count too: the same text logged three times adds 3 but is printed once.
            ++count;
            if (seen.insert(line.text).second)
                fmt::print(stderr, "Seed {} logged: {}\n", seed, line.text);
        });
    }
    ErrorCounter(const ErrorCounter&) = delete;
    ~ErrorCounter() { console::Redirect(nullptr); }

    // Sets the count back to 0, so each record of a campaign gets just the errors since the one
    // before. `seen` is kept, so a text is not printed again at a later level.
    int Take() { return std::exchange(count, 0); }

private:
    int count = 0;
    std::set<std::string> seen;
};

void WriteSave(GameDriver& game, const Progress& progress) {
    SerializableSaveData& save = SaveManager::get->Data();
    save.Progression->currentLevelGlobal = save.Progression->maxLevelGlobal = progress.level;
    for (const ItemData& brick : game.Data().items)
        save.Progression->SetTrackLevel(brick.id, progress.trackLevel);
    // Both get the same value, so that no reward is left to collect.
    save.ProgressTrack->playerLevel = save.ProgressTrack->levelLastRewardCollected = progress.progressLevel;
    save.Progression->SetMenuSkillUpgradeLevel(progress.wheelSteps);
    SaveManager::get->SaveAll();
}

std::string DescribeBoard() {
    std::string text;
    // A brick "bow" of level 2 reads " bow++".
    for (const Ref<SequencerItem>& brick : board::Grid().CurrentItems)
        text += fmt::format(" {}{}", brick->Data()->id, std::string(brick->level, '+'));
    return text;
}

// `level` and `wave` count from 0 and are printed from 1.
void PrintWave(std::uint64_t seed, int level, int wave, float seconds) {
    const BattleManager& field = *R::get->game->battleManager;
    fmt::print("seed {} level {} wave {:2}: {:3.0f} s, life {:3}, coins {:3}, level-ups {:2}, {} x {}:{}\n", seed,
               level + 1, wave + 1, seconds, field.playerHP, board::Coins(), R::get->xpManager->currentLevel,
               board::Grid().CurrentWidth, board::Grid().CurrentHeight, DescribeBoard());
}

void PrintEnemiesLeft() {
    for (const Ref<BattleActor>& enemy : R::get->game->battleManager->GetAllActorsInFaction(Faction::Enemy)) {
        const Vec3 position = enemy->transform().Position();
        fmt::print("  stalled: {} at ({:.2f}, {:.2f}), life {}, target {}\n", enemy->data->id, position.x, position.y,
                   enemy->currentHP, enemy->target ? enemy->target->data->id : "none");
    }
}

void Photograph(LevelPlayer& player, GameDriver& game, const std::string& prefix) {
    constexpr int interval = 8;
    // The prefix is captured by copy, because the hooks run long after the caller's temporary
    // string has gone. The game is captured by reference and must outlive the player.
    const auto save = [&game, prefix](int seconds) {
        game.SavePng(
            fmt::format("{}-wave{:02}-{:03}s.png", prefix, R::get->game->battleManager->waveIndex + 1, seconds));
    };
    player.onShopped = [save] { save(0); };
    player.onWaveFrame = [save, last = 0](float seconds) mutable {
        const int tick = static_cast<int>(seconds) / interval;
        // `last` is overwritten on each call, also when the tick falls, so it resets itself once a
        // new wave's seconds start low again. A frame at 16.02 s is tick 2 and is saved as 016s.
        if (tick > std::exchange(last, tick))
            save(tick * interval);
    };
}

// The hooks refer to the game and the trial but not to the player, so they stay valid when it is
// returned by value. The trial must outlive the player.
LevelPlayer MakePlayer(GameDriver& game, const Trial& trial, int level) {
    LevelPlayer player(game, trial.taste, trial.manner);
    player.onWaveOver = [&trial, level, wave = 0](float seconds) mutable {
        // A wave that outlasts the player's patience is printed even without `trace`, along with
        // the enemies still alive.
        const bool hasStalled = seconds > LevelPlayer::patience;
        if (trial.trace || hasStalled)
            PrintWave(trial.seed, level, wave, seconds);
        if (hasStalled)
            PrintEnemiesLeft();
        ++wave;
    };
    if (!trial.screenshots.empty())
        Photograph(player, game, fmt::format("{}/seed{}-level{:02}", trial.screenshots, trial.seed, level + 1));
    return player;
}

} // namespace

void StartInMenu(GameDriver& game, const Trial& trial, const Progress& progress) {
    // The game has to run before the save can be written, since WriteSave takes the brick list
    // from its data. The restart then brings up the menu on the new values.
    game.Start({.seed = trial.seed, .scene = Game::menuScene, .editData = trial.editData});
    WriteSave(game, progress);
    game.Restart(Game::menuScene);
    MenuPlayer(game).Arrive();
}

RunRecord PlayLevel(const Trial& trial, const Progress& progress) {
    ErrorCounter errors(trial.seed);
    GameDriver game;
    StartInMenu(game, trial, progress);
    MenuPlayer(game).StartLevel();
    RunRecord record = MakePlayer(game, trial, progress.level).Play();
    record.errorsLogged = errors.Take();
    return record;
}

std::vector<RunRecord> PlayCampaign(const Trial& trial, int mostRetries) {
    ErrorCounter errors(trial.seed);
    GameDriver game;
    // A player who has never played boots straight into the first level.
    game.Start({.seed = trial.seed, .editData = trial.editData});
    MenuPlayer menu(game, trial.taste);

    std::vector<RunRecord> records;
    // StartLevel runs between rounds only, as the first level is already open when the loop
    // begins.
    for (int level = 0, losses = 0;; menu.StartLevel()) {
        LevelPlayer player = MakePlayer(game, trial, level);
        // The reference holds for this round only: the next emplace_back may move the records.
        RunRecord& record = records.emplace_back(player.Play());
        // A win adds 1 and a loss adds 0, so a lost level is played again.
        level += record.won;
        losses = record.won ? 0 : losses + 1;

        menu.Arrive();
        menu.Remember(player.fretsPlayed);
        // Asked before Spend, which changes the answer.
        record.couldBuyAfterwards = menu.CanBuySomething();
        menu.Spend();
        // Taken after the menu work, so errors logged while spending belong to the run just
        // played.
        record.errorsLogged = errors.Take();
        // With `mostRetries` at 2, the third loss in a row makes 3 > 2 and ends the campaign.
        if (level == game.Data().settings.levelsSettings.GetLevelsCount() || losses > mostRetries)
            return records;
    }
}

} // namespace fk
