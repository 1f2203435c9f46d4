#pragma once

#include "game/board/SequencerItem.h"
#include "support/driver/GameDriver.h"

#include <optional>
#include <vector>

namespace fk {

/// Plays the board of the battle scene with the pointer, as a player would. Each move runs until the board has come to
/// rest, and says whether the game took it. Cells are (column, row), from the top left.
class BoardPlayer {
public:
    explicit BoardPlayer(GameDriver& game) : game(game) {}

    /// The pieces in the loot row.
    std::vector<Ref<Draggable>> Offer() const;
    /// The bricks on the grid.
    std::vector<Ref<SequencerItem>> Bricks() const;
    int Coins() const;

    /// The cells on which the piece's origin could go, be it a brick or an extra slot, row by row.
    std::vector<Vec2i> FindPlaces(const Draggable& piece) const;
    /// The first of them.
    std::optional<Vec2i> FindPlace(const Draggable& piece) const;
    /// A placed brick that the brick could merge into.
    Ref<SequencerItem> FindTwin(const SequencerItem& brick) const;

    /// Whether the pointer can reach the loot: a loot phase, with the camera at rest and nothing over the board.
    bool CanShop() const;
    /// Waits for that, clicking through the tutorial if it shows. False when that much real time was not enough.
    [[nodiscard]] bool WaitForShop(float limitSeconds = 30);

    /// Buys or moves a piece, so that its origin lands on the cell.
    bool Place(Draggable& piece, Vec2i cell);
    bool Merge(SequencerItem& brick, SequencerItem& onto);
    bool Sell(SequencerItem& brick);
    bool Reroll();
    /// Presses the continue button. The wave starts a second later.
    bool Fight();

    // A drag in steps, for looking at the board halfway.
    /// False when the piece could not be picked up; the pointer is then up again.
    bool PickUp(Draggable& piece);
    void HoldOver(Vec2i cell);
    void HoldOver(ScreenPoint point);
    void Drop();

private:
    void Settle();

    GameDriver& game;
};

} // namespace fk
