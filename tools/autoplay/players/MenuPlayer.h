#pragma once

#include "game/menu/MainMenuTab.h"
#include "players/Taste.h"

#include <map>

namespace fk {

class GameDriver;
class ItemTracksCard;

/// Plays the main menu with the pointer: spends what the runs have earned, and starts the next.
class MenuPlayer {
public:
    explicit MenuPlayer(GameDriver& game, Taste taste = {}) : game(game), taste(std::move(taste)) {}

    /// Waits for the level page, clicking through the tutorial if it shows.
    void Arrive();
    /// Takes a run's `LevelPlayer::fretsPlayed`. The bricks played most, and lately, become favourites.
    void Remember(const std::map<std::string, int>& fretsPlayed);
    bool CanBuySomething() const;
    /// Gems go to the wheel and energy to the favourites. Only an ordinary player collects the progress track: for one
    /// with a narrow taste, new bricks would only crowd the shop.
    void Spend();
    void StartLevel();

private:
    void OpenPage(MainMenuTabType page);
    void SpinWheel();
    void LevelUpTracks();
    /// The most played for its price, among those that can be paid for. Null when there is none.
    Ref<ItemTracksCard> BestTrack() const;
    void ScrollTo(const GameObject& target);
    void CollectProgressTrack();
    void CloseRewardPopups();

    GameDriver& game;
    Taste taste;
    std::map<std::string, float> fondness;
};

} // namespace fk
