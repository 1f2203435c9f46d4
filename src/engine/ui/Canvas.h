#pragma once

#include "engine/draw/Drawable.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace fk {

class Graphic;

/// Draws the graphics on and below its object, as one thing in the drawing order.
///
/// On the overlay layer its world space is the screen's pixels, and it takes the pointer. On any other it stands in the
/// world and only shows. A canvas inside another takes its part of the tree to a sort order of its own, out of any clip
/// around it.
class Canvas final : public Drawable {
public:
    explicit Canvas(Sorting place = {SortingLayer::Overlay}) {
        sorting = place;
        canvasRole = CanvasRole::canvas;
    }

    static std::vector<Canvas*> OverlaysFrontToBack();

    bool IsOverlay() const { return sorting.layer == SortingLayer::Overlay; }
    /// Its frontmost raycast target at a point of the screen.
    Graphic* HitTest(Vec2 screenPoint) const;

    void Paint(DrawList& list, const Projection& view) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    ActiveSet<Canvas> membership;
};

/// Says what screen an overlay was laid out for, for code that turns screen pixels into canvas units. The host scales
/// the whole picture to the window, so the two are always the same size.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution = screenSize;
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 1;

    Canvas* canvas() const { return gameObject().GetComponentInParent<Canvas>(); }
};

/// A new object that covers the screen, with a canvas and a scaler. A higher order is further in front.
Canvas& CreateOverlayCanvas(GameObject& parent, std::string name, int order = 0);
/// A new object with a canvas in the world, scaled so that what is below it is laid out in pixels, as art is.
Canvas& CreateWorldCanvas(GameObject& parent, std::string name, Sorting place);

} // namespace fk
