#pragma once

#include "game/board/GameManager.h"
#include "game/board/SequencerGrid.h"
#include "game/board/SequencerManager.h"
#include "game/core/R.h"
#include "game/progress/EconomyManager.h"

/// The short way to what every part of the board keeps asking the registry for.
namespace fk::board {

inline SequencerManager& Sequencer() {
    return *R::get->game->sequencerManager;
}

inline SequencerGrid& Grid() {
    return Sequencer().Grid();
}

inline LootManager& Loot() {
    return *R::get->game->lootManager;
}

inline Controller& Controls() {
    return *R::get->game->controls;
}

inline int Coins() {
    return R::get->economyManager->GetValue(CurrencyType::Ingame);
}

inline void SpendCoins(int price) {
    R::get->economyManager->AddCurrency(CurrencyType::Ingame, -price, PlacementTransaction::NotSpecified,
                                        /*shouldAnalytics=*/false);
}

} // namespace fk::board
