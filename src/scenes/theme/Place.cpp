/*
 * Copies a place's anchors, pivot, size and position onto an element's `RectTransform`, replacing
 * what was there.
 */
#include "scenes/theme/Place.h"

#include "engine/ui/RectTransform.h"

namespace fk {

void Place::ApplyTo(RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

} // namespace fk
