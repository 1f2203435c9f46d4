#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace fk {

class SpriteRenderer;

/// The ground, as an endless strip of pieces. It scrolls down between waves, so that the battle seems to move up a
/// road, and carries the point on which a boss rides in.
class BackgroundManager : public Component {
public:
    Template<SpriteRenderer> bottomPrefab;
    Template<SpriteRenderer> middlePrefab;
    Ref<GameObject> bgPartsParent;
    /// Must be a child, so that it scrolls along.
    Ref<Transform> bossRef;
    float ScrollingSpeed = 0.2f;
    float MoveDuration = 2;
    /// The world y of the bottom piece.
    float startYOffset = 0;
    /// A piece is added once the strip ends less than this many pixels above the screen.
    float marginBeforeInit = 0;

    void Init();
    void StartMove();
    void EndStop() { currentSpeed = 0; }
    bool isMoving() const { return currentSpeed > 0; }
    void AddAMiddlePart();

private:
    void Update() override;

    /// From the bottom up.
    std::vector<Ref<SpriteRenderer>> bgParts;
    float currentSpeed = 0;
};

} // namespace fk
