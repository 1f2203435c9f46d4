/*
 * Takes one level from its first loot phase back to the menu, by turns shopping and fighting until
 * the level ends or a wave stalls. The shoppers and the wave loop all write into the same
 * `record`, which is filled afresh at the start of a run. During a wave the loop steps the game
 * frame by frame, picks upgrade cards as they come up and samples life and crowds. A stall is an
 * ordinary result that goes into the record, while a game that stops answering throws.
 */
#include "players/LevelPlayer.h"

#include "engine/core/Time.h"
#include "game/board/BoardAccess.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/data/GameSettings.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/XPUpgradeCartel.h"
#include "game/ui/screens/XPUpgradeMenu.h"
#include "players/Shopper.h"
#include "players/Waiting.h"

namespace fk {
namespace {

GameManager& Level() {
    return *R::get->game;
}

XPUpgradeMenu& UpgradeMenu() {
    return *battle::Hud().xpUpgradeMenu;
}

/// The card's figure, times the share of the board that it would help.
float Appeal(const XPUpgrade& offer) {
    constexpr int lowLife = 30;
    const float figure = R::get->xpManager->GetData(offer.type)->valuePerLevel;
    // Between 0 and 1: with 6 of 8 frets on bricks that pass, a figure of 20 is worth 15. The
    // `max` keeps an empty board from dividing by zero.
    const auto share = [](const auto& test) {
        return static_cast<float>(CountFrets(test)) / std::max(CountFrets(), 1);
    };
    switch (offer.type) {
    case UpgradeType::Heal: return battle::Field().playerHP <= lowLife ? figure : 1;
    case UpgradeType::PlayerMinionAttack: return figure * share(&ItemData::SummonsUnit);
    case UpgradeType::SpecificItemEffect:
        return figure * share([&](const ItemData& brick) { return &brick == offer.itemData; });
    case UpgradeType::AOESize:
    case UpgradeType::ExtraAOEDamage_shop: return figure * share(HitsAnArea);
    // Early experience has time to pay back. In a level of 10 waves it counts for half its figure
    // up to wave index 4, and for nothing from 5 on.
    case UpgradeType::ExtraXP: return 2 * battle::Field().waveIndex < Level().wavesToWin() ? figure / 2 : 0;
    default: return figure;
    }
}

} // namespace

RunRecord LevelPlayer::Play() {
    // The record below reads the battle's state, so the first loot phase has to be there before it
    // is filled.
    WaitForShop();
    record = {.level = R::get->currentLevelGlobal,
              .wheelSteps = R::get->GS->statSettings.GetStepsBought(),
              .progressLevel = R::get->progressTrackManager->playerLevel,
              .lowestLife = battle::Field().playerHP};
    const double start = Time::Now();
    while (Level().isOn && !record.stalled) {
        WaitForShop();
        if (manner == Manner::Plain)
            PlainShopper(game, record).Shop();
        else
            Shopper(game, taste, record).Shop();
        if (onShopped)
            onShopped();
        PlayWave();
    }
    record.seconds = static_cast<float>(Time::Now() - start);
    record.wavesCleared = battle::Field().waveIndex;
    // The wave index starts from 0, so it equals the number of waves cleared. It is read before
    // the player leaves for the menu.
    record.won = record.wavesCleared >= Level().wavesToWin();

    if (record.stalled)
        GiveUp();
    else
        ClaimReward();
    return record;
}

void LevelPlayer::WaitForShop() {
    if (!board.WaitForShop())
        throw std::runtime_error("The loot phase never came");
}

void LevelPlayer::PlayWave() {
    // Counted before the fight, from the board as it goes into the wave. A brick of level 2 adds 3
    // frets.
    for (const Ref<SequencerItem>& brick : board.Bricks())
        fretsPlayed[brick->Data()->id] += brick->level + 1;
    if (!board.Fight())
        throw std::runtime_error("The wave would not start");

    const double start = Time::Now();
    // Game time that stands still would never reach `patience`, so the real clock sets a second
    // limit of twice that, 600.
    const double realLimit = Time::RealNow() + 2 * patience;
    const int wave = battle::Field().waveIndex;
    float seconds = 0;
    while (Level().isOn && Level().phase == Phase::Battle && !record.stalled) {
        game.Step();
        if (UpgradeMenu().IsAwaitingPick())
            PickUpgrade();
        if (Time::RealNow() > realLimit)
            throw std::runtime_error("Time stands still");
        // The index can move on while the phase is still Battle. Such frames are stepped through
        // and upgrades still picked, but they add nothing to the wave's time or to the record.
        if (battle::Field().waveIndex != wave)
            continue;
        seconds = static_cast<float>(Time::Now() - start);
        record.stalled = seconds > patience;
        WatchField();
        if (onWaveFrame)
            onWaveFrame(seconds);
    }

    if (wave == 0)
        record.firstWaveSeconds = seconds;
    record.longestWaveSeconds = std::max(record.longestWaveSeconds, seconds);
    if (onWaveOver)
        onWaveOver(seconds);
}

void LevelPlayer::WatchField() {
    const auto count = [](Faction side) {
        return static_cast<int>(battle::Field().GetAllActorsInFaction(side).size());
    };
    // The upper bound is the lowest life so far, so the figure can only fall: after 40, a life of
    // 55 leaves 40 and one of -3 gives 0.
    record.lowestLife = std::clamp(battle::Field().playerHP, 0, record.lowestLife);
    record.mostMinions = std::max(record.mostMinions, count(Faction::Player));
    record.mostEnemies = std::max(record.mostEnemies, count(Faction::Enemy));
}

void LevelPlayer::PickUpgrade() {
    Ref<XPUpgradeCartel> best;
    for (const Ref<XPUpgradeCartel>& card : UpgradeMenu().cartels) {
        if (!card->gameObject().IsActiveSelf())
            continue;
        // The plain manner takes the first card that shows. The reference player compares them all
        // and keeps the earlier of two equals.
        if (manner == Manner::Plain) {
            best = card;
            break;
        }
        if (!best || Appeal(card->currentUpgrade) > Appeal(best->currentUpgrade))
            best = card;
    }
    TapUntil(
        game, best->gameObject(), [] { return !UpgradeMenu().IsAwaitingPick(); }, "an upgrade to be taken");
    ++record.levelUps;
}

void LevelPlayer::ClaimReward() {
    TapTextWhenShown(game, "Claim");
    WaitFor(game, IsInMenu, "the menu");
}

// A stalled level has no reward to claim, so the way back is a restart at the menu scene.
void LevelPlayer::GiveUp() {
    game.Restart(Game::menuScene);
    game.Step();
}

} // namespace fk
