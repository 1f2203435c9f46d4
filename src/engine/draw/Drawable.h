#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/Visual.h"

namespace fk {

/// Something with a place of its own in the drawing order: a sprite, a text, a particle system or a whole canvas.
class Drawable : public Visual {
public:
    Sorting sorting;

    /// `view` takes the world's x-y plane to the screen; on the overlay it is the identity. Drawing may be skipped for
    /// any number of frames, so nothing that the game can observe may happen here.
    virtual void Paint(DrawList& list, const Projection& view) = 0;

protected:
    void OnEnable() override { SetListed(true); }
    void OnDisable() override { SetListed(false); }

    /// An enabled drawable with nothing to show can take itself off the list, and then costs nothing.
    void SetListed(bool value);

private:
    friend class ScenePainter;
    friend class SortingGroup;

    /// `SortingGroup::Around` its object, kept from one frame to the next.
    SortingGroup* Group();

    ActiveSet<Drawable> membership;
    SortingGroup* group = nullptr;
    // Last, so that a sprite renderer's first fields fill the padding after them.
    bool listed = false;
    bool groupKnown = false;
};

} // namespace fk
