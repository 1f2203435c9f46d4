#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace fk {

class ParticleSystem;
class SortingGroup;
class SpriteRenderer;

/// Holds one particle effect, which is only built when it is first needed. To let an effect outlive its owner, detach
/// this object, show it and call `DestroyAfterParentDeath`.
class FX : public Component {
public:
    Template<GameObject> fxPrefab;
    /// When set, the particles come from all over this sprite.
    Ref<SpriteRenderer> setShapeToSpriteRenderer;
    Ref<GameObject> fxInstance;

    void SetUp();
    std::vector<Ref<ParticleSystem>> GetChildrenFXs();
    /// Draws the effect on the group's layer and order. Without a group it does nothing.
    void SetupUnderGroup(Ref<SortingGroup> sortingGroup);

    void Show();
    void Hide();

    /// Destroys this object once its particles have had time to die out, even during a pause.
    void DestroyAfterParentDeath();
    Routine DestroyFXWhenFinished(float particlesDuration);
};

} // namespace fk
