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

} // namespace fk
