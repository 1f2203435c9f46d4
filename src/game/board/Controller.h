#pragma once

#include "game/board/SequencerGrid.h"

#include <optional>

namespace fk {

class LootManager;

/// Turns the pointer into moves on the board: a drag buys, places, merges or sells a piece, and a tap shows a brick's
/// details. It also reports how the level ended.
class Controller : public Component {
public:
    Ref<LootManager> Loot;
    // A press that lasts longer, or moves further, is a drag.
    float maxClickTime = 0.1f;
    float maxDragDistancePixels = 20;

    virtual void Init();
    virtual void OnStart() { isOn = true; }
    virtual void Stop();
    void OnWin();
    void OnLose();

    bool IsOn() const { return isOn; }
    /// Null while nothing is held.
    Draggable* DraggedItem() const { return clicked.Get(); }
    /// The cells that the held brick was lifted from.
    const SlotList& GetCurrentPreviousSlots() const { return draggedItemPreviousSlots; }

    void BeginDrag(Draggable& piece);
    void EndDrag();
    /// Sends the held piece, if there is one, back to where it came from.
    void CancelDrag();

private:
    void Update() override;

    void ReadDebugKeys();
    Draggable* PressedPiece() const;
    std::optional<Vec3> PointerOnFloor() const;
    void Press(Draggable& piece);
    void Hold();
    void Release();
    void SendBack(Draggable& piece);
    void LetGo(Draggable& piece);

    bool isOn = false;
    bool onStart = false;
    Ref<Draggable> clicked;
    SlotList draggedItemPreviousSlots;
    Vec2 fingerOffsetFromDrag{0};
    Plane floorPlane;
    float dragTime = 0;
    float dragDistancePixels = 0;
    Vec2 mousePosOnClick{0};
};

} // namespace fk
