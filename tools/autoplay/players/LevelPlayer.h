#pragma once

#include "players/RunRecord.h"
#include "players/Taste.h"
#include "support/players/BoardPlayer.h"

#include <map>

namespace fk {

struct XPUpgrade;

/// Plays a level with the pointer, from its first loot phase back to the menu.
class LevelPlayer {
public:
    /// A wave that lasts longer, in game time, has stalled.
    static constexpr float patience = 5 * 60;

    /// Called on every frame of a wave, with the game time since the continue button.
    std::function<void(float seconds)> onWaveFrame;
    std::function<void()> onShopped;
    std::function<void(float seconds)> onWaveOver;
    /// For each brick's id, its frets summed over the waves played.
    std::map<std::string, int> fretsPlayed;

    explicit LevelPlayer(GameDriver& game, Taste taste = {}, Manner manner = Manner::Reference)
        : game(game), board(game), taste(std::move(taste)), manner(manner) {}

    /// The battle scene is loaded or on its way. Throws when the game stops answering.
    RunRecord Play();

private:
    void WaitForShop();
    void PlayWave();
    void WatchField();
    void PickUpgrade();
    void ClaimReward();
    void GiveUp();

    GameDriver& game;
    BoardPlayer board;
    Taste taste;
    Manner manner;
    RunRecord record;
};

} // namespace fk
