#pragma once

#include "players/Taste.h"
#include "support/players/BoardPlayer.h"

namespace fk {

struct RunRecord;

/// Plays a loot phase as a sensible person would who has read the bricks' sheets but done no sums: troops first, then
/// weapons, helpers once there is somebody to help, and income while it has time to pay. Dearer is taken to be better.
class Shopper {
public:
    /// Counts its moves in `record`.
    Shopper(GameDriver& game, Taste taste, RunRecord& record) : board(game), taste(std::move(taste)), record(record) {}

    /// Makes every move that seems worth making, and leaves the continue button to the caller.
    void Shop();

private:
    bool MakeOneMove();
    bool SellWhatHasHadItsDay();
    bool MergeOnBoard(int level);
    bool Buy(SequencerItem& brick);
    bool BuySlot();
    bool MakeRoomFor(const SequencerItem& brick);
    bool Reroll();

    bool HasAChoice() const;
    /// The offered bricks that are wanted and affordable, best first.
    std::vector<Ref<SequencerItem>> WishList() const;
    /// 0 for a brick that is not wanted now.
    float Appeal(const SequencerItem& brick) const;
    float Need(const ItemData& brick) const;

    BoardPlayer board;
    Taste taste;
    RunRecord& record;
};

/// Plays a loot phase in the plain manner: the cheapest brick that it can pay for goes on the first free cell, until
/// none can. It takes no slots, merges nothing, sells nothing and never rerolls.
class PlainShopper {
public:
    PlainShopper(GameDriver& game, RunRecord& record) : board(game), record(record) {}

    void Shop();

private:
    /// The offered bricks that can be paid for and have a free place, cheapest first.
    std::vector<Ref<SequencerItem>> Affordable() const;
    bool BuyCheapest();

    BoardPlayer board;
    RunRecord& record;
};

/// The frets on the grid whose bricks pass the test.
int CountFrets(const std::function<bool(const ItemData&)>& test = {});
int CountUsableCells();

} // namespace fk
