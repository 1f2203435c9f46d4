#pragma once

#include "engine/draw/Visual.h"
#include "engine/ui/RectTransform.h"

namespace fk {

class DrawList;
struct Projection;

/// Something that a canvas draws in its object's rectangle. Parents are drawn before their children, and siblings in
/// order. An object has one at most.
class Graphic : public Visual {
public:
    /// Whether the pointer stops at it. It does so even when it is fully transparent.
    bool raycastTarget = false;
    /// How far around its rectangle a touch still counts.
    Vec2 touchPadding{0};

    Graphic() { canvasRole = CanvasRole::graphic; }

    RectTransform& rectTransform() const { return RectOf(*this); }

    /// Whether a point of the screen is in its touch area.
    bool Covers(Vec2 screenPoint) const;

    /// `view` takes the space of its canvas to the screen; `tint` is its colour as the groups around it fade it.
    virtual void Paint(DrawList& list, const Projection& view, Color tint) = 0;
};

/// Lets the graphic of the object, if it has one, stop the pointer.
void MakeRaycastTarget(const GameObject& object);

} // namespace fk
