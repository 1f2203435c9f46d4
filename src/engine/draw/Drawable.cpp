/*
 * Listing acts only on a change, and a looked-up group, null included, is kept until Regroup
 * clears groupKnown.
 */
#include "engine/draw/Drawable.h"

namespace fk {

void Drawable::SetListed(bool value) {
    if (value == listed)
        return;
    listed = value;
    if (listed)
        membership.Join(*this);
    else
        membership.Leave();
}

SortingGroup* Drawable::Group() {
    if (!groupKnown) {
        group = SortingGroup::Around(&gameObject());
        groupKnown = true;
    }
    return group;
}

} // namespace fk
